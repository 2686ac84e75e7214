#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QCheckBox>

// The states a check box stores, in their stored order.
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box that the agreement or security check may require to be
// checked.
class TMyCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TMyCheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    TCheckBoxState State() const;
    void setState(TCheckBoxState state);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    bool AllowGrayed = false; // whether a click may gray the box
    TColor Color = clBtnFace;
    TFont Font;
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TDesignFlags design;
    TClickSettings click;
    TFormCheck check;
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
