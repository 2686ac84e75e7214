#pragma once

#include "platform/font.h"

#include <Qt>

class QWidget;

// Shared steps that bring a control's look in line with its settings.

void applyFont(QWidget& widget, const TFont& font);
// A transparent control lets its parent show through; otherwise it fills
// itself with the colour.
void applyBackground(QWidget& widget, TColor colour, bool transparent);
// Both at once, the palette set once.
void applyFontAndBackground(QWidget& widget, const TFont& font, TColor colour, bool transparent);

// Left, right, centre as stored.
Qt::Alignment horizontalAlignment(int alignment);
// Top, centre, bottom as stored.
Qt::Alignment verticalLayout(int layout);
