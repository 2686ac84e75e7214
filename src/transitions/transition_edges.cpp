#include "transition_edges.h"

QPoint edgeDirection(TransitionEdge edge)
{
    switch (edge) {
    case TransitionEdge::Right:
        return {1, 0};
    case TransitionEdge::Left:
        return {-1, 0};
    case TransitionEdge::Top:
        return {0, -1};
    case TransitionEdge::Bottom:
        return {0, 1};
    case TransitionEdge::TopLeft:
        return {-1, -1};
    case TransitionEdge::TopRight:
        return {1, -1};
    case TransitionEdge::BottomLeft:
        return {-1, 1};
    case TransitionEdge::BottomRight:
        return {1, 1};
    case TransitionEdge::None:
        break;
    }
    return {0, 0};
}

bool runsAcross(TransitionEdge edge)
{
    return edge == TransitionEdge::Left || edge == TransitionEdge::Right;
}

int lengthFromEdge(TransitionEdge edge, QSize size)
{
    return runsAcross(edge) ? size.width() : size.height();
}

QRect bandFromEdge(TransitionEdge edge, QSize size, int nearDistance, int farDistance)
{
    const int thickness = farDistance - nearDistance;
    switch (edge) {
    case TransitionEdge::Right:
        return {size.width() - farDistance, 0, thickness, size.height()};
    case TransitionEdge::Top:
        return {0, nearDistance, size.width(), thickness};
    case TransitionEdge::Bottom:
        return {0, size.height() - farDistance, size.width(), thickness};
    default:
        return {nearDistance, 0, thickness, size.height()};
    }
}

QSizeF sizeFromLeft(TransitionEdge edge, QSizeF size)
{
    return runsAcross(edge) || edge == TransitionEdge::None ? size : size.transposed();
}

QTransform transformFromLeft(TransitionEdge edge, QSizeF size)
{
    switch (edge) {
    case TransitionEdge::Right:
        return {-1, 0, 0, 1, size.width(), 0};
    case TransitionEdge::Top:
        return {0, 1, 1, 0, 0, 0};
    case TransitionEdge::Bottom:
        return {0, -1, 1, 0, 0, size.height()};
    default:
        return {};
    }
}

QTransform transformFromTopLeft(TransitionEdge corner, QSizeF size)
{
    switch (corner) {
    case TransitionEdge::TopRight:
        return {-1, 0, 0, 1, size.width(), 0};
    case TransitionEdge::BottomLeft:
        return {1, 0, 0, -1, 0, size.height()};
    case TransitionEdge::BottomRight:
        return {-1, 0, 0, -1, size.width(), size.height()};
    default:
        return {};
    }
}
