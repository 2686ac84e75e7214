#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// Where the hint balloon points from the mouse.
enum THintDirection { hdUpRight, hdUpLeft, hdDownRight, hdDownLeft };

// Up directions put the body above the mouse and the tail below it.
bool isUpward(THintDirection direction);

// The window size for a hint of `hintSize`: room for the shadow on the right
// and for the tail below (up) or above (down) the body.
QSize balloonSize(QSize hintSize, THintDirection direction);

struct TBalloonPlacement {
    THintDirection direction = hdUpRight;
    QRect rect; // global coordinates
};

// Places the balloon at the mouse in the preferred direction, falling back to
// the next direction where it sticks out of `screen`. A direction is tried at
// most once; when none fits, the last one tried is kept.
TBalloonPlacement placeBalloon(QSize hintSize, QPoint mouse, THintDirection preferred,
                               const QRect& screen);

// The shapes inside a window of `size`. Rectangles follow the drawing rule of
// the platform: right and bottom are exclusive, so QRect(left, top,
// right - left, bottom - top).
using TTriangle = std::array<QPoint, 3>;

QRect balloonBody(QSize size, THintDirection direction);
// The rounded area the shadow dots fall in (corner 8 × 8).
QRect balloonShadowArea(QSize size, THintDirection direction);
// Two base points on the body, then the tip.
TTriangle balloonTail(QSize size, THintDirection direction);
// Only the up directions cast a tail shadow.
std::optional<TTriangle> balloonTailShadow(QSize size, THintDirection direction);
QRect balloonTextRect(QSize size, THintDirection direction);

// Whether the pixel at `pixel` gets a shadow dot: a checkerboard dot in the
// shadow's right columns, its bottom strip or the tail shadow.
bool isBalloonShadowPixel(QSize size, THintDirection direction, QPoint pixel);

// Pixel tests by the pixel's centre.
bool insideRoundRect(const QRect& rect, int cornerDiameter, QPoint pixel);
bool insideTriangle(const TTriangle& triangle, QPoint pixel);
