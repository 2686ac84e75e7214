#pragma once

#include "transitions/transition_effects.h"

#include <QColor>
#include <QImage>

// Pictures to run the transitions on.

QImage solidPicture(QSize size, QColor colour);
// A picture whose every pixel differs from its neighbours and from its mirror
// images, so that any move, stretch, turn or flip of it shows. `variant`
// gives a second picture with no pixel in common with the first.
QImage patternedPicture(QSize size, int variant);

QImage frameOf(int style, double progress, const QImage& from, const QImage& to,
               bool reverse = false, quint32 seed = 0);
// How many pixels two pictures of one size differ in.
int differingPixels(const QImage& first, const QImage& second);
