#pragma once

#include "object_settings.h"

#include <QWidget>

class QTextBrowser;

// The player's browser of a Browser object. It shows its pages in a plain
// text browser; the address it is given stands in it until a page is shown.
class TMyHtmlG : public QWidget {
    Q_OBJECT
public:
    explicit TMyHtmlG(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    QTextBrowser* view() const { return m_view; }

    QString Files; // the page's address or file
    QString Style = QStringLiteral("WebSite");
    bool AutoSize = false;
    bool ShowHint = false;
    QString CommentName;
    TKeptProperties kept;

private:
    QTextBrowser* m_view;
};
