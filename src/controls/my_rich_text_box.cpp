/*
 * Sets up a read-only text view and, on every Loaded(), reapplies the look and refills the
 * document from Lines, formatted or plain.
 */
#include "my_rich_text_box.h"

#include "control_look.h"
#include "platform/platform_limits.h"
#include "richtext/rtf_reader.h"

TMyRichTextBox::TMyRichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    Loaded();
}

void TMyRichTextBox::Loaded()
{
    applyFont(*this, Font);
    applyTextBoxLook(*this, BorderStyle, ScrollBars, Color);
    const int margin = clampedExtent(BorderWidth);
    setViewportMargins(margin, margin, margin, margin);
    setLineWrapMode(WordWrap ? WidgetWidth : NoWrap);
    applyTextAlignment(*document(), Alignment);
    // Only the display takes the formatting; Lines keep the stream as stored.
    const QString text = Lines.join(QLatin1String("\r\n"));
    // Header test and reader get the lines joined with CR LF; plain text is joined afresh with
    // bare line feeds.
    if (isRichText(text))
        readRichText(text, *document());
    else
        setPlainText(Lines.join(u'\n'));
}
