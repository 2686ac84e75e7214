#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "text_box_look.h"

#include <QString>
#include <QStringList>

// The settings that the memo and the rich text box share.
struct TTextBoxSettings {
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
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
