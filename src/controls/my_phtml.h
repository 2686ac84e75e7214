#pragma once

#include "caption_panel.h"

// What the designer shows for a Browser object: a panel whose caption names
// the page. The player shows the page in a TMyHtmlG instead.
class TMyPHtmlG : public TCaptionPanel {
    Q_OBJECT
public:
    explicit TMyPHtmlG(QWidget* parent = nullptr);

    QString Files; // the page's address or file
    QString Style = QStringLiteral("WebSite");
    bool ShowHint = false;
    QString CommentName;
};
