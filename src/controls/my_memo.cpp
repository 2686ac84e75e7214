/*
 * Fills a read-only text box from its settings: Loaded() applies font, look and wrapping, then
 * replaces the text with Lines, one per row.
 */
#include "my_memo.h"

#include "control_look.h"

#include <QTextDocument>

TMyMemo::TMyMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    hide();
    Loaded();
    TextBack = toPlainText();
}

void TMyMemo::Loaded()
{
    applyFont(*this, Font);
    applyTextBoxLook(*this, BorderStyle, ScrollBars, Color);
    setLineWrapMode(WordWrap ? WidgetWidth : NoWrap);
    applyTextAlignment(*document(), Alignment);
    setPlainText(Lines.join(u'\n'));
}
