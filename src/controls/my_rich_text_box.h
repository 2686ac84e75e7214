#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "text_box_look.h"

#include <QTextEdit>

// A read-only box of formatted text, with sounds, comments and a click
// action. Lines hold the stored text: rich text when it begins with a rich
// text header, plain text otherwise. The box shows rich text formatted.
class TMyRichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit TMyRichTextBox(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TFont Font;
    QStringList Lines;
    bool WordWrap = true;
    int Alignment = 0; // left, right, centre
    TTextBoxBorder BorderStyle = bsSingle;
    int BorderWidth = 0; // pixels between the border and the text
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
