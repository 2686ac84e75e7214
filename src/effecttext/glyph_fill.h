#pragma once

#include "effect_text_style.h"

#include <QRectF>

// What the glyphs are painted with, as an opaque ARGB32 premultiplied image
// of `size`: the texture when one is on, else the gradient when one is on,
// else the glyph colour; the gradient and the texture span `glyphBox`. The
// grain of the effects' noise lies over it.
QImage glyphFill(QSize size, const QRectF& glyphBox, const TGlyphEffects& effects);
