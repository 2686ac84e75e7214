#include "my_rich_text_box.h"

#include "control_look.h"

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
    setViewportMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    setLineWrapMode(WordWrap ? WidgetWidth : NoWrap);
    applyTextAlignment(*document(), Alignment);
    // Shown as written until the rich text decoder turns its markup into
    // formatting.
    setPlainText(Lines.join(u'\n'));
}
