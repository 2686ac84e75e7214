#pragma once

#include "canvas_tools.h"

#include <QSize>

class QPainter;

// The 3-D lines or frame, or the circle or rounded rectangle, of a bevel of
// that size (TMBevelShape, TMBevelStyle), drawn with its pen and brush.
void paintBevelShape(QPainter& painter, QSize size, int shape, int style, const TPen& pen,
                     const TBrush& brush);

// The gradient code a fill style paints with: 1 to 8 for the gradient
// styles in their order, 0 for the plain and hatch styles.
int fillGradientCode(int fillStyle);
