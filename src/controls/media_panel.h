#pragma once

#include "caption_panel.h"

class QLabel;
class TMediaButtonBar;

// A caption panel that shows media: a caption label at its top left and a
// button bar along its bottom, with sounds, comments and a click action.
class TMediaPanel : public TCaptionPanel {
    Q_OBJECT
public:
    TMediaPanel(const QString& labelText, QWidget* parent);

    void Loaded() override;

    QLabel* captionLabel() const { return m_captionLabel; }
    TMediaButtonBar* buttonBar() const { return m_buttonBar; }

    bool VisibleM = true;   // the button bar
    bool VisibleL = true;   // the caption label
    bool VisibleTV = false; // the position bar
    bool Border = true;     // the bevel
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click; // its target is stored as ClickFiles
    TDesignFlags design;
    QString CaptionBack;
    QString CursorFile;
    QString CommentName;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_captionLabel;
    TMediaButtonBar* m_buttonBar;

    void placeButtonBar();
};
