#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QPushButton>

// A push button with hover fonts, sounds, comments and a click action.
class TMyButton : public QPushButton {
    Q_OBJECT
public:
    explicit TMyButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TFont Font;
    bool ShowHint = false;
    TFont FontIn;
    TFont FontOut;
    TFont FontDown;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design;
    QString ButtomType = QStringLiteral("Normal");
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
