/*
 * Works out where a hint balloon goes and which pixels each of its parts covers. placeBalloon
 * turns a hint size and mouse position into a direction and a global rectangle; the shape
 * functions then take that rectangle's size and the same direction, and answer in window
 * coordinates. Their fixed offsets depend on one another, so a change to balloonSize or to one
 * shape has to be carried through the others. Nothing is stored between calls.
 */
#include "balloon_geometry.h"

#include <QPointF>

#include <vector>

namespace {

constexpr int shadowColumns = 15;
constexpr int shadowCorner = 8;

// Puts the tail's tip in the mouse's column. The left directions have their tip at width - 6 in
// balloonTail, which the + 6 here cancels; the right ones have it at 0. The tip ends 5 above the
// mouse or 15 below it.
QPoint candidateTopLeft(THintDirection direction, QPoint mouse, QSize size)
{
    const bool toTheLeft = direction == hdUpLeft || direction == hdDownLeft;
    const int left = toTheLeft ? mouse.x() - size.width() + 6 : mouse.x();
    const int top = isUpward(direction) ? mouse.y() - 5 - size.height() : mouse.y() + 15;
    return {left, top};
}

// The directions to try next, in the order the failing edges are checked.
std::vector<THintDirection> fallbacks(THintDirection direction, const QRect& candidate,
                                      const QRect& screen)
{
    // x + width is the exclusive edge, unlike QRect::right(), so a balloon that just touches the
    // screen's edge still fits.
    const bool beyondRight = candidate.x() + candidate.width() > screen.x() + screen.width();
    const bool beyondLeft = candidate.x() < screen.x();
    const bool beyondTop = candidate.y() < screen.y();
    const bool beyondBottom = candidate.y() + candidate.height() > screen.y() + screen.height();
    std::vector<THintDirection> next;
    auto addWhen = [&next](bool failed, THintDirection fallback) {
        if (failed)
            next.push_back(fallback);
    };
    // Each direction checks just the two edges it grows towards. The sideways flip comes first, so
    // it wins when both edges fail.
    switch (direction) {
    case hdUpRight:
        addWhen(beyondRight, hdUpLeft);
        addWhen(beyondTop, hdDownRight);
        break;
    case hdUpLeft:
        addWhen(beyondLeft, hdUpRight);
        addWhen(beyondTop, hdDownLeft);
        break;
    case hdDownRight:
        addWhen(beyondRight, hdDownLeft);
        addWhen(beyondBottom, hdUpRight);
        break;
    case hdDownLeft:
        addWhen(beyondLeft, hdDownRight);
        addWhen(beyondBottom, hdUpLeft);
        break;
    }
    return next;
}

QPointF centreOf(QPoint pixel)
{
    return {pixel.x() + 0.5, pixel.y() + 0.5};
}

double cross(QPointF a, QPointF b, QPointF p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

} // namespace

bool isUpward(THintDirection direction)
{
    return direction == hdUpRight || direction == hdUpLeft;
}

QSize balloonSize(QSize hintSize, THintDirection direction)
{
    // Either way the body comes out 10 wider and 6 higher than the hint; the rest of the height
    // holds the tail and the shadow.
    return hintSize + QSize(16, isUpward(direction) ? 20 : 29);
}

TBalloonPlacement placeBalloon(QSize hintSize, QPoint mouse, THintDirection preferred,
                               const QRect& screen)
{
    // Indexed by THintDirection, so the enum's values must stay 0 to 3. Each round marks one
    // direction and moves on only to an unmarked one, which ends the loop after four rounds at the
    // latest.
    bool tried[4] = {false, false, false, false};
    TBalloonPlacement placement;
    THintDirection direction = preferred;
    for (;;) {
        tried[direction] = true;
        // The size is taken anew because up and down differ in height. For a 100 x 20 hint at
        // mouse (950, 500) on a 1000 x 800 screen, hdUpRight gives 116 x 40 reaching x 1066, so
        // hdUpLeft follows at (840, 455) and fits.
        const QSize size = balloonSize(hintSize, direction);
        placement = {direction, QRect(candidateTopLeft(direction, mouse, size), size)};
        bool movedOn = false;
        for (THintDirection next : fallbacks(direction, placement.rect, screen)) {
            if (!tried[next]) {
                direction = next;
                movedOn = true;
                break;
            }
        }
        if (!movedOn)
            return placement;
    }
}

QRect balloonBody(QSize size, THintDirection direction)
{
    const int width = size.width() - 6;
    if (isUpward(direction))
        return {0, 0, width, size.height() - 14};
    return {0, 15, width, size.height() - 8 - 15};
}

QRect balloonShadowArea(QSize size, THintDirection direction)
{
    const int width = size.width() - 10;
    // The shadow shows 6 pixels to the right of the body and 5 below it here, 6 below it in the
    // down directions.
    if (isUpward(direction))
        return {10, 8, width, size.height() - 9 - 8};
    return {10, 23, width, size.height() - 2 - 23};
}

TTriangle balloonTail(QSize size, THintDirection direction)
{
    const int w = size.width();
    const int h = size.height();
    switch (direction) {
    case hdUpLeft:
        // The base lies on the body's last row, h - 15, or on its first row, 15, when the tail
        // points up; moving the body without the base would detach the tail.
        return {QPoint(w - 26, h - 15), QPoint(w - 16, h - 15), QPoint(w - 6, h)};
    case hdDownRight:
        return {QPoint(10, 15), QPoint(20, 15), QPoint(0, 0)};
    case hdDownLeft:
        return {QPoint(w - 26, 15), QPoint(w - 16, 15), QPoint(w - 6, 0)};
    case hdUpRight:
        break;
    }
    return {QPoint(10, h - 15), QPoint(20, h - 15), QPoint(0, h)};
}

std::optional<TTriangle> balloonTailShadow(QSize size, THintDirection direction)
{
    const int w = size.width();
    const int h = size.height();
    if (direction == hdUpRight)
        return TTriangle{QPoint(12, h - 15), QPoint(25, h - 15), QPoint(12, h)};
    if (direction == hdUpLeft)
        return TTriangle{QPoint(w - 33, h - 15), QPoint(w - 11, h - 15), QPoint(w - 6, h)};
    return std::nullopt;
}

QRect balloonTextRect(QSize size, THintDirection direction)
{
    return {QPoint(8, isUpward(direction) ? 3 : 18), size};
}

bool isBalloonShadowPixel(QSize size, THintDirection direction, QPoint pixel)
{
    if ((pixel.x() + pixel.y()) % 2 != 0)
        return false;
    const QRect area = balloonShadowArea(size, direction);
    const int stripRows = isUpward(direction) ? 7 : 6;
    // Dots under the body are harmless because paintBalloon draws the body after the shadow. In a
    // 116 x 40 up balloon the columns start at x 101 and the strip at y 24, so (112, 20) gets a
    // dot and (50, 20) none.
    const bool inEdges = pixel.x() >= size.width() - shadowColumns ||
                         pixel.y() >= area.y() + area.height() - stripRows;
    if (inEdges && insideRoundRect(area, shadowCorner, pixel))
        return true;
    const auto tailShadow = balloonTailShadow(size, direction);
    return tailShadow && insideTriangle(*tailShadow, pixel);
}

bool insideRoundRect(const QRect& rect, int cornerDiameter, QPoint pixel)
{
    if (!rect.contains(pixel))
        return false;
    const double radius = cornerDiameter / 2.0;
    const QPointF p = centreOf(pixel);
    const double left = rect.x() + radius;
    const double right = rect.x() + rect.width() - radius;
    const double top = rect.y() + radius;
    const double bottom = rect.y() + rect.height() - radius;
    // dx and dy measure how far the centre lies outside the rectangle shrunk by the radius, and
    // both are non-zero only near a corner. With diameter 8 at the origin, pixel (0, 0) gives 24.5
    // against 16 and is out, while (1, 1) gives 12.5 and is in.
    const double dx = p.x() < left ? left - p.x() : (p.x() > right ? p.x() - right : 0.0);
    const double dy = p.y() < top ? top - p.y() : (p.y() > bottom ? p.y() - bottom : 0.0);
    return dx * dx + dy * dy <= radius * radius;
}

bool insideTriangle(const TTriangle& triangle, QPoint pixel)
{
    const QPointF p = centreOf(pixel);
    const double d1 = cross(triangle[0], triangle[1], p);
    const double d2 = cross(triangle[1], triangle[2], p);
    const double d3 = cross(triangle[2], triangle[0], p);
    const bool anyNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool anyPositive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean the centre is on different sides of the edges. Either winding order works,
    // and a centre exactly on an edge counts as inside.
    return !(anyNegative && anyPositive);
}
