#include "my_label.h"

#include "control_look.h"

TMyLabel::TMyLabel(QWidget* parent)
    : QLabel(parent)
{
    // Unlike the platform's label, a text label starts transparent and
    // wrapping, at the size it is given.
    AutoSize = false;
    WordWrap = true;
    Transparent = true;
    Font.Name = QStringLiteral("Arial");
    Font.setSize(16);
    FontIn = FontOut = FontDown = Font;
    CaptionBack = Caption();
    Loaded();
}

void TMyLabel::Loaded()
{
    applyFontAndBackground(*this, Font, Color, Transparent);
    setWordWrap(WordWrap);
    setAlignment(horizontalAlignment(Alignment) | verticalLayout(Layout));
}
