#pragma once

#include "discbuild/disc_problem.h"

#include <QDialog>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The problems the check found at the last save, one row each with its
// page, its object by the name the author sees in the object list, and
// what is wrong. It only informs: the save has happened, and the window
// stays open beside the design area while the author mends the objects.
class TDiscCheckReport : public QDialog {
    Q_OBJECT
public:
    // The name the object list shows for a problem's object.
    using TShownName = std::function<QString(const TDiscProblem&)>;

    explicit TDiscCheckReport(QWidget* parent = nullptr);

    QTreeWidget& problemList() const { return *m_list; }

    // Lists the problems and shows the window; none hide it.
    void report(const std::vector<TDiscProblem>& problems, const TShownName& shownName);

Q_SIGNALS:
    // A row was double-clicked: the page and the object's own name.
    void problemChosen(const QString& page, const QString& object);

private:
    void choose(const QTreeWidgetItem* item);

    QTreeWidget* m_list;
};
