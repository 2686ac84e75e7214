/*
 * Integer arithmetic for grabs, drags and the rubber band, with no state kept between calls. A
 * resize is computed from the edges at the start of the drag plus the whole delta, so repeated
 * mouse moves add up no rounding, and normalised puts the edges in order afterwards. bandOverlaps
 * relies on that order in both of its arguments.
 */
#include "grab_geometry.h"

#include <QSize>

#include <utility>

std::array<QPoint, grabCount> grabPositions(const QRect& object)
{
    const int l = object.left();
    const int t = object.top();
    const int w = object.width();
    const int h = object.height();
    // The offsets centre a grab of 5 pixels on its target. For an object at x 10 with width 100,
    // the grabs start at 8, 58 and 107, which centres them on columns 10, 60 and 109, the last
    // being the object's rightmost column.
    const int middleX = l + w / 2 - 2;
    const int middleY = t + h / 2 - 2;
    const int farX = l + w - 3;
    const int farY = t + h - 3;
    return {QPoint(l - 2, t - 2),   QPoint(middleX, t - 2), QPoint(farX, t - 2),
            QPoint(l - 2, middleY), QPoint(farX, middleY),  QPoint(l - 2, farY),
            QPoint(middleX, farY),  QPoint(farX, farY)};
}

Qt::CursorShape grabCursor(int index)
{
    static constexpr Qt::CursorShape cursors[grabCount] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor,
    };
    // An index outside 0 to 7, such as -1, gets the plain arrow.
    return index >= 0 && index < grabCount ? cursors[index] : Qt::ArrowCursor;
}

QPoint snapDelta(QPoint delta, int gridX, int gridY)
{
    // C++ division truncates toward zero: a drag moves in whole steps from
    // where the object was, in either direction.
    return {gridX * (delta.x() / gridX), gridY * (delta.y() / gridY)};
}

QRect keptInside(QRect rect, QSize client)
{
    if (rect.left() < 0)
        rect.moveLeft(0);
    if (rect.top() < 0)
        rect.moveTop(0);
    if (rect.left() + rect.width() > client.width())
        rect.moveLeft(client.width() - rect.width());
    if (rect.top() + rect.height() > client.height())
        rect.moveTop(client.height() - rect.height());
    return rect;
}

TEdges resizedByGrab(const TEdges& start, int grabIndex, QPoint delta)
{
    TEdges target = start;
    const auto among = [grabIndex](std::initializer_list<int> grabs) {
        for (int grab : grabs)
            if (grab == grabIndex)
                return true;
        return false;
    };
    // A corner grab is in two of the four lists and so moves two edges. The top left grab with a
    // delta of (5, -8) turns the edges 10, 20, 110, 70 into 15, 12, 110, 70.
    if (among({grabTopLeft, grabTop, grabTopRight}))
        target.top = start.top + delta.y();
    if (among({grabBottomLeft, grabBottom, grabBottomRight}))
        target.bottom = start.bottom + delta.y();
    if (among({grabTopLeft, grabLeft, grabBottomLeft}))
        target.left = start.left + delta.x();
    if (among({grabTopRight, grabRight, grabBottomRight}))
        target.right = start.right + delta.x();
    return target;
}

TEdges normalised(TEdges edges)
{
    if (edges.right < edges.left)
        std::swap(edges.left, edges.right);
    if (edges.bottom < edges.top)
        std::swap(edges.top, edges.bottom);
    return edges;
}

bool bandOverlaps(const TEdges& band, const TEdges& frame)
{
    const auto inside = [&band](int x, int y) {
        return band.left < x && x < band.right && band.top < y && y < band.bottom;
    };
    const int l = frame.left;
    const int t = frame.top;
    const int r = frame.right;
    const int b = frame.bottom;
    const bool bandLeftCrosses = l < band.left && band.left < r;
    const bool spansBandHeight = t < band.top && band.bottom < b;
    // The corner tests miss a band that lies wholly within a frame; the crossing tests take it.
    // Band 20, 20, 30, 30 in frame 0, 0, 100, 100 passes through bandLeftCrosses and
    // spansBandHeight together.
    return inside(l, t) || inside(l, b) || inside(r, t) || inside(r, b) ||
           (bandLeftCrosses && band.top < t && t < band.bottom) ||
           (bandLeftCrosses && spansBandHeight) ||
           (band.left < l && l < band.right && spansBandHeight) ||
           (band.left < r && r < band.right && spansBandHeight) ||
           (bandLeftCrosses && band.top < b && b < band.bottom);
}
