#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QRadioButton>

// A radio button that the agreement or security check may require to be
// selected.
class TMyRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TMyRadioButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TColor Color = clBtnFace;
    TFont Font;
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    QString CursorFile;
    TDesignFlags design;
    TClickSettings click;
    TFormCheck check;
    QString CommentName;
    TKeptProperties kept;
};
