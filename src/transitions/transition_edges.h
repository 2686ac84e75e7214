#pragma once

#include "transition_table.h"

#include <QPoint>
#include <QRect>
#include <QTransform>

// Where the transitions' edges and corners lie, shared by the drawing modules.

// Points from the centre towards `edge`: x is -1 (left), 0 or 1 (right), y is
// -1 (top), 0 or 1 (bottom).
QPoint edgeDirection(TTransitionEdge edge);
// For effects that come in a horizontal and a vertical variant: true for the
// edges whose motion runs across (Left, Right).
bool runsAcross(TTransitionEdge edge);

// The length of the picture along the motion away from `edge`.
int lengthFromEdge(TTransitionEdge edge, QSize size);
// The full-width band from `nearDistance` to `farDistance` pixels away from
// `edge` (Left, Right, Top or Bottom); distances may lie outside the picture.
QRect bandFromEdge(TTransitionEdge edge, QSize size, int nearDistance, int farDistance);

// Shapes are built as if they came from the left edge of a picture of
// sizeFromLeft(); this transform lays them onto `edge` of a picture of `size`.
QSizeF sizeFromLeft(TTransitionEdge edge, QSizeF size);
QTransform transformFromLeft(TTransitionEdge edge, QSizeF size);
// The same for shapes built as if they came from the top-left corner.
QTransform transformFromTopLeft(TTransitionEdge corner, QSizeF size);
