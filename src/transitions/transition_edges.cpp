/*
 * Turns edge and corner names into directions, bands and transforms, with x growing to the right
 * and y downwards. Shape builders can draw for the left edge or the top-left corner alone: they
 * build at the matching size and map the result with the transform for the wanted side. Nothing is
 * kept between calls.
 */
#include "transition_edges.h"

QPoint edgeDirection(TTransitionEdge edge)
{
    switch (edge) {
    case TTransitionEdge::Right:
        return {1, 0};
    case TTransitionEdge::Left:
        return {-1, 0};
    case TTransitionEdge::Top:
        return {0, -1};
    case TTransitionEdge::Bottom:
        return {0, 1};
    case TTransitionEdge::TopLeft:
        return {-1, -1};
    case TTransitionEdge::TopRight:
        return {1, -1};
    case TTransitionEdge::BottomLeft:
        return {-1, 1};
    case TTransitionEdge::BottomRight:
        return {1, 1};
    case TTransitionEdge::None:
        break;
    }
    return {0, 0};
}

bool runsAcross(TTransitionEdge edge)
{
    return edge == TTransitionEdge::Left || edge == TTransitionEdge::Right;
}

int lengthFromEdge(TTransitionEdge edge, QSize size)
{
    return runsAcross(edge) ? size.width() : size.height();
}

QRect bandFromEdge(TTransitionEdge edge, QSize size, int nearDistance, int farDistance)
{
    const int thickness = farDistance - nearDistance;
    switch (edge) {
    case TTransitionEdge::Right:
        // At width 100, distances 10 and 30 give x = 70 and a thickness of 20, so the band covers
        // 70 to 90.
        return {size.width() - farDistance, 0, thickness, size.height()};
    case TTransitionEdge::Top:
        return {0, nearDistance, size.width(), thickness};
    case TTransitionEdge::Bottom:
        return {0, size.height() - farDistance, size.width(), thickness};
    default:
        return {nearDistance, 0, thickness, size.height()};
    }
}

QSizeF sizeFromLeft(TTransitionEdge edge, QSizeF size)
{
    // For Top and Bottom the motion runs along the height, so the sides change places: 400 x 300
    // is built as 300 x 400.
    return runsAcross(edge) || edge == TTransitionEdge::None ? size : size.transposed();
}

QTransform transformFromLeft(TTransitionEdge edge, QSizeF size)
{
    switch (edge) {
    case TTransitionEdge::Right:
        return {-1, 0, 0, 1, size.width(), 0};
    case TTransitionEdge::Top:
        // Swaps x and y, so distance from the left becomes distance from the top.
        return {0, 1, 1, 0, 0, 0};
    case TTransitionEdge::Bottom:
        // Swaps the axes and flips: a point x from the left edge lands x above the bottom.
        return {0, -1, 1, 0, 0, size.height()};
    default:
        return {};
    }
}

QTransform transformFromTopLeft(TTransitionEdge corner, QSizeF size)
{
    switch (corner) {
    case TTransitionEdge::TopRight:
        return {-1, 0, 0, 1, size.width(), 0};
    case TTransitionEdge::BottomLeft:
        return {1, 0, 0, -1, 0, size.height()};
    case TTransitionEdge::BottomRight:
        return {-1, 0, 0, -1, size.width(), size.height()};
    default:
        return {};
    }
}
