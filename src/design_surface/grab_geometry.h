#pragma once

#include <QPoint>
#include <QRect>

#include <array>

// The arithmetic of moving and resizing objects with the mouse, apart from
// any widget: where the eight grabs sit, how a drag delta snaps to the
// grid, how a moved rectangle is kept on the page, and which frames a
// rubber band takes.

// A rectangle by its four edges, right and bottom exclusive (left + width),
// which is how drags compute with them; they may come out swapped.
struct TEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static TEdges of(const QRect& rect)
    {
        return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    }
    QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
    friend bool operator==(const TEdges&, const TEdges&) = default;
};

// The grabs around an object, in index order: the four corners and the
// middles of the four edges.
enum TGrabIndex : int {
    grabTopLeft = 0,
    grabTop = 1,
    grabTopRight = 2,
    grabLeft = 3,
    grabRight = 4,
    grabBottomLeft = 5,
    grabBottom = 6,
    grabBottomRight = 7,
};
constexpr int grabCount = 8;
constexpr int grabSize = 5;

// Top left corner of each grab of an object with these bounds.
std::array<QPoint, grabCount> grabPositions(const QRect& object);

// The grab's mouse cursor.
Qt::CursorShape grabCursor(int index);

// A drag delta in whole grid steps, rounded toward zero.
QPoint snapDelta(QPoint delta, int gridX, int gridY);

// The rectangle pushed inside a client area of that size: first right and
// down, then left and up, so that one larger than the area ends with its
// left or top edge outside.
QRect keptInside(QRect rect, QSize client);

// The rectangle a grab drag reaches from `start`: the grab's edges follow
// the delta, the others stay. Not normalised.
TEdges resizedByGrab(const TEdges& start, int grabIndex, QPoint delta);

// A rectangle dragged past its own corner, with its edges swapped back.
TEdges normalised(TEdges edges);

// Whether a rubber band (normalised edges) takes a frame: a corner of the
// frame lies strictly inside the band, or an edge of one strictly crosses
// the other. Touching edges take nothing.
bool bandOverlaps(const TEdges& band, const TEdges& frame);
