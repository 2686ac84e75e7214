#pragma once

#include "effect_text_style.h"

#include <QPainterPath>

// How much of each pixel of an 8-bit alpha mask (QImage::Format_Alpha8) of
// `size` the shapes cover, at the quality's anti-aliasing level: High takes
// the exact coverage, Normal and Low sample each pixel 3 x 3 and 2 x 2 times
// (so their edges have fewer grey levels), None draws hard edges. With
// strokeWidth above 0 only the shapes' edges are drawn, that wide.
QImage glyphMask(const QPainterPath& shapes, QSize size, TTextQuality quality, qreal strokeWidth);
