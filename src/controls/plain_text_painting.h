#pragma once

#include "platform/font.h"

#include <QRect>

class QPainter;

// Draws text in the font and the font's colour without any glyph effect:
// how the anti-aliased text controls show until their effects are rendered.
// flags are Qt::AlignmentFlag and Qt::TextFlag values.
void drawPlainText(QPainter& painter, const QRect& area, const QString& text, const TFont& font,
                   int flags);
