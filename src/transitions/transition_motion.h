#pragma once

#include "transition_table.h"

#include <QImage>

// Draws the effects that move, stretch or turn the pictures. Both pictures
// are ARGB32 premultiplied of one size; progress lies strictly between 0 and 1.
QImage drawMovingTransition(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                            double progress);
