#pragma once

#include "transition_table.h"

#include <QImage>

// Draws the effects that work pixel by pixel: speckle, dissolve, random lines,
// pixelate and fade. Both pictures are ARGB32 premultiplied of one size;
// progress lies strictly between 0 and 1. A pixel that shows the new picture
// keeps showing it at any later progress with the same seed.
QImage drawPixelTransition(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                           double progress, quint32 seed);
