#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The gradient code of a style name, compared exactly as written:
// 1 "TopBottom", 2 "BottomTop", 3 "RightLeft", 4 "LeftRight",
// 5 "TopBottomMiddle", 6 "MiddleTopBottom", 7 "MiddleLeftRight",
// 8 "LeftRightMiddle"; 0 (no gradient) for any other text.
int gradientCode(const QString& style);

// Fills the area with 256 strips running from `from` to `to` laid out as the
// gradient code says; any other code fills it with `from` alone. Strips that
// reach past the area are cut at its edges.
void paintGradient(QPainter& painter, QRect area, const QColor& from, const QColor& to, int code);
