#include "my_label.h"

#include "control_look.h"

TMyLabel::TMyLabel(QWidget* parent)
    : QLabel(parent)
{
    Font.Name = QStringLiteral("Arial");
    Font.setSize(16);
    FontIn = FontOut = FontDown = Font;
    CaptionBack = Caption();
    Loaded();
}

void TMyLabel::Loaded()
{
    applyFont(*this, Font);
    setWordWrap(WordWrap);
    setAlignment(horizontalAlignment(Alignment) | verticalLayout(Layout));
    applyBackground(*this, Color, Transparent);
}
