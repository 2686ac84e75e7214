#pragma once

#include "caption_panel.h"

class QLabel;

// A caption panel that shows media: a caption label at its top left and a
// control bar along its bottom, with sounds, comments and a click action.
// Each kind of media panel brings its own bar.
class TMediaPanel : public TCaptionPanel {
    Q_OBJECT
public:
    static constexpr int ControlBarHeight = 22;

    TMediaPanel(const QString& labelText, QWidget* parent);

    void Loaded() override;

    QLabel* captionLabel() const { return m_captionLabel; }
    QWidget* controlBar() const { return m_controlBar; }

    bool VisibleM = true;   // the control bar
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
    // Takes `bar` as the control bar, laid along the bottom edge.
    void setControlBar(QWidget* bar);
    void resizeEvent(QResizeEvent* event) override;
    // The part of the panel above the control bar (all of it when the bar is hidden).
    QRect areaAboveBar() const;

private:
    QLabel* m_captionLabel;
    QWidget* m_controlBar = nullptr;

    void placeControlBar();
};
