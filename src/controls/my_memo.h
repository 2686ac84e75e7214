#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "text_box_look.h"

#include <QPlainTextEdit>

// A read-only box of text lines, with sounds, comments and a click action.
// A memo starts hidden: whoever creates it shows it once its lines are in.
class TMyMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMyMemo(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TFont Font;
    QStringList Lines;
    bool WordWrap = true;
    int Alignment = 0; // left, right, centre
    TTextBoxBorder BorderStyle = bsSingle;
    TScrollStyle ScrollBars = ssNone;
    TColor Color = clWindow;
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design;
    QString TextBack;
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
