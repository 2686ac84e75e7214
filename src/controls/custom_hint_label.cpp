#include "custom_hint_label.h"

#include "control_look.h"

TCustomHintLabel::TCustomHintLabel(QWidget* parent)
    : QLabel(parent)
{
    // Three blanks between the words: projects store the name so.
    HintFont.Name = QStringLiteral("MS   Sans   Serif");
    HintFont.setSize(12);
    HintFont.Color = clBlue;
    HintFont.Style = fsBold | fsItalic;
    Loaded();
}

void TCustomHintLabel::Loaded()
{
    applyFont(*this, Font);
    setWordWrap(WordWrap);
    setAlignment(horizontalAlignment(Alignment) | verticalLayout(Layout));
}
