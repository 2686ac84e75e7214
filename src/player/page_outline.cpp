#include "page_outline.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int maxPolygonVertices = 101;
constexpr int cornerEllipse = 30;
constexpr int normalMargin = 100;

// A regular ring of vertices round the centre of the client area, starting
// straight above it and running counter-clockwise on screen; every second
// vertex (from the first) may sit on a smaller radius to make a star.
QPolygon vertexRing(QSize clientSize, int vertexCount, int evenRadius, int oddRadius)
{
    const int cx = clientSize.width() / 2;
    const int cy = clientSize.height() / 2;
    const double step = 360.0 / vertexCount;
    QPolygon polygon;
    polygon.reserve(vertexCount);
    for (int k = 0; k < vertexCount; ++k) {
        const double theta = (90.0 + k * step) * std::numbers::pi / 180.0;
        const double radius = k % 2 == 0 ? evenRadius : oddRadius;
        polygon << QPoint(cx + static_cast<int>(std::nearbyint(radius * std::cos(theta))),
                          cy - static_cast<int>(std::nearbyint(radius * std::sin(theta))));
    }
    return polygon;
}

// NumPoints of 1 or 2 cannot make a polygon, so they round up to a triangle;
// 0 (and below) stands for no outline at all.
std::optional<int> pointCount(int numPoints, int maximum)
{
    if (numPoints <= 0)
        return std::nullopt;
    return std::clamp(numPoints, 3, maximum);
}

QRegion regularPolygon(QSize clientSize, int numPoints)
{
    const std::optional<int> corners = pointCount(numPoints, maxPolygonVertices);
    if (!corners)
        return {};
    const int radius = clientSize.height() / 2;
    return QRegion(vertexRing(clientSize, *corners, radius, radius), Qt::WindingFill);
}

QRegion star(QSize clientSize, int numPoints)
{
    const std::optional<int> points = pointCount(numPoints, maxPolygonVertices / 2);
    if (!points)
        return {};
    const int outer = clientSize.height() / 2;
    const int inner = static_cast<int>(std::nearbyint(outer / 2.0));
    return QRegion(vertexRing(clientSize, 2 * *points, inner, outer), Qt::WindingFill);
}

QRegion roundedRectangle(QSize clientSize)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), clientSize), cornerEllipse / 2.0,
                        cornerEllipse / 2.0);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

} // namespace

std::optional<QRegion> pageOutline(QSize clientSize, const QString& formShape, int numPoints)
{
    const QRect client(QPoint(0, 0), clientSize);
    if (formShape == QLatin1String("Normal"))
        return QRegion(client.adjusted(0, 0, normalMargin, normalMargin));
    if (formShape == QLatin1String("RoundSquare"))
        return roundedRectangle(clientSize);
    if (formShape == QLatin1String("Ellipse"))
        return QRegion(client, QRegion::Ellipse);
    if (formShape == QLatin1String("OutShape"))
        return regularPolygon(clientSize, numPoints);
    if (formShape == QLatin1String("InShape"))
        return star(clientSize, numPoints);
    return std::nullopt;
}
