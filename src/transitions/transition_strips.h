#pragma once

#include "transition_table.h"

#include <QList>
#include <QRectF>

// Where `count` strips side by side over `length` meet: count + 1 positions
// from 0 to `length`. Uneven strips differ in width, the same way on every
// run for one `salt`.
QList<double> stripBoundaries(int count, double length, bool uneven, quint32 salt);

// The filled parts of the rows and columns of a Strips effect (bars, shreds,
// criss-cross); progress lies strictly between 0 and 1.
QList<QRectF> filledStrips(const TTransitionEntry& entry, QSizeF size, double progress);
