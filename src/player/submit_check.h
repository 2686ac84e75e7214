#pragma once

#include <QHash>
#include <QList>

class QWidget;

// Wrong submissions per Edit during one showing of a page.
using TWrongSubmissions = QHash<const QWidget*, int>;

enum class TSubmitOutcome {
    StayOpen,  // a check failed and may be tried again
    ClosePage, // every check ran; the page closes (accepted or not)
    EndPlayer, // an Edit ran out of retries
};

struct TSubmitResult {
    TSubmitOutcome outcome;
    bool accepted; // whether the page counts as completed
};

// The "Submit" role on an agreement, security or exit page: checks the
// objects in child order and tells the visitor, through the message
// service, what is wrong.
TSubmitResult runSubmitCheck(const QList<QWidget*>& pageObjects, TWrongSubmissions& wrong);
