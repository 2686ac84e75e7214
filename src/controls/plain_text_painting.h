#pragma once

#include "platform/font.h"

#include <QRect>

class QPainter;

// Draws text in the font and the font's colour without any glyph effect, for
// controls whose captions need no effects.
// flags are Qt::AlignmentFlag and Qt::TextFlag values.
void drawPlainText(QPainter& painter, const QRect& area, const QString& text, const TFont& font,
                   int flags);
