/*
 * Works out, for a progress between 0 and 1, the part of the picture where the new image already
 * shows. uncoveredArea() picks a builder by the entry's family. Many directed shapes are built as
 * if they came from the left edge or the top-left corner and are then mapped onto the wanted side.
 * Paths may reach beyond the picture, since the caller uses them as a clip. Nothing is stored
 * between frames, so each shape's own arithmetic has to bring it from nothing at 0 to the whole
 * picture at 1.
 */
#include "transition_geometry.h"

#include "transition_edges.h"
#include "transition_noise.h"
#include "transition_strips.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double diagonalOf(QSizeF size)
{
    return std::hypot(size.width(), size.height());
}

double clamped(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// Rectangles, kept apart from paths so that they can be laid onto any edge
// and still be joined by the winding rule.
using TRects = QList<QRectF>;

// Overlapping rectangles stay filled under the winding rule, where the odd-even rule would punch
// holes. Empty ones, such as pieces that have not started growing, are left out.
QPainterPath joined(const TRects& rects)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& rect : rects)
        if (!rect.isEmpty())
            path.addRect(rect);
    return path;
}

// The rectangles of a shape built from the left edge, laid onto `edge`.
TRects laidOnto(TTransitionEdge edge, QSizeF size, const TRects& rects)
{
    // mapRect() gives back rectangles of positive size even from a mirroring transform, so the
    // pieces keep one drawing direction and the winding rule can join them.
    const QTransform transform = transformFromLeft(edge, size);
    TRects laid;
    for (const QRectF& rect : rects)
        laid.append(transform.mapRect(rect));
    return laid;
}

QPainterPath polygonPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// The whole picture without `hole`.
QPainterPath withHole(QSizeF size, const QPainterPath& hole)
{
    // Under the odd-even rule an area covered twice is out, so the hole cuts the picture. Where
    // the hole sticks out beyond the picture it counts as filled, which does not show inside the
    // frame.
    QPainterPath path;
    path.addRect(QRectF(QPointF(), size));
    path.addPath(hole);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QRectF centredRect(QSizeF size, double width, double height)
{
    return {(size.width() - width) / 2, (size.height() - height) / 2, width, height};
}

QPainterPath ellipsePath(QPointF centre, double radiusX, double radiusY)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPolygonF diamond(QPointF centre, double halfWidth, double halfHeight)
{
    return QPolygonF{{centre.x() - halfWidth, centre.y()},
                     {centre.x(), centre.y() - halfHeight},
                     {centre.x() + halfWidth, centre.y()},
                     {centre.x(), centre.y() + halfHeight}};
}

// Rotated about the picture's centre by `degrees` (clockwise on screen).
QTransform turnedAboutCentre(QSizeF size, double degrees)
{
    // The rotation acts on the points before the shift does, so shapes handed to this transform
    // must be built around (0, 0).
    QTransform transform;
    transform.translate(size.width() / 2, size.height() / 2);
    transform.rotate(degrees);
    return transform;
}

// The angle of the falling diagonal (top-left to bottom-right) in degrees.
double diagonalDegrees(QSizeF size)
{
    return std::atan2(size.height(), size.width()) * 180.0 / std::numbers::pi;
}

// --- shapes that come from the left edge of a picture of the given size ---

TRects wipe(QSizeF size, double progress)
{
    return {{0, 0, progress * size.width(), size.height()}};
}

TRects splitOut(QSizeF size, double progress)
{
    return {centredRect(size, progress * size.width(), size.height())};
}

TRects splitIn(QSizeF size, double progress)
{
    // Each side covers half the way: at width 200 and progress 0.5 the strips are 50 wide, and at
    // 1 they meet at 100.
    const double part = progress * size.width() / 2;
    return {{0, 0, part, size.height()}, {size.width() - part, 0, part, size.height()}};
}

QPainterPath curvedWipe(QSizeF size, double progress)
{
    const double bulge = size.width() / 5;
    // The curve's middle runs one bulge ahead of its ends. Starting the ends at -bulge puts the
    // middle at 0, so nothing shows at progress 0, and at 1 the ends stand at the full width. At
    // width 100 and progress 0.5 the ends are at 40 and the middle at 60.
    const double front = progress * (size.width() + bulge) - bulge;
    QPainterPath path;
    path.moveTo(-size.width(), 0);
    path.lineTo(front, 0);
    // A quadratic curve reaches half its control point's distance.
    path.quadTo(front + 2 * bulge, size.height() / 2, front, size.height());
    path.lineTo(-size.width(), size.height());
    path.closeSubpath();
    return path;
}

// Points down a zigzag front whose teeth reach from `base` to `depth` further right.
QList<QPointF> zigzagFront(QSizeF size, double base, double depth)
{
    constexpr int teeth = 8;
    QList<QPointF> points;
    // Eight teeth need 17 points: even steps lie at the base, odd ones at the tips, and both ends
    // of the front are at the base.
    for (int step = 0; step <= 2 * teeth; ++step) {
        const double reach = step % 2 == 0 ? 0 : depth;
        points.append({base + reach, step * size.height() / (2 * teeth)});
    }
    return points;
}

QPainterPath zigzag(QSizeF size, double progress)
{
    // Neighbouring points of the front are also a sixteenth of the height apart, so the teeth
    // slope at 45 degrees. The front starts one depth outside the picture, with the tips just
    // touching its edge.
    const double depth = size.height() / 16;
    QPolygonF polygon{{-size.width(), 0}};
    polygon.append(zigzagFront(size, progress * (size.width() + depth) - depth, depth));
    polygon.append({-size.width(), size.height()});
    return polygonPath(polygon);
}

QPainterPath vShape(QSizeF size, double progress)
{
    // The wings trail the tip by half the picture's length.
    const double lag = size.width() / 2;
    // The tip goes on to one and a half widths so that the wings reach the far edge too. At width
    // 100 and progress 0.5 the tip is at 75 and the wings at 25.
    const double tip = progress * (size.width() + lag);
    return polygonPath(QPolygonF{{-size.width(), 0},
                                 {tip - lag, 0},
                                 {tip, size.height() / 2},
                                 {tip - lag, size.height()},
                                 {-size.width(), size.height()}});
}

QPainterPath bowTie(QSizeF size, double progress)
{
    const double middle = size.height() / 2;
    const double reach = progress * size.width();
    // The wedges open to twice the height each way, so at progress 1 the left one fills the full
    // height up to three quarters of the width, and the right one mirrors it to cover the rest.
    const double spread = progress * 2 * size.height();
    QPainterPath path =
        polygonPath(QPolygonF{{0, middle - spread}, {reach, middle}, {0, middle + spread}});
    // Listed the same way round as the first wedge, so that the winding rule joins them.
    path.addPolygon(QPolygonF{{size.width(), middle + spread},
                              {size.width() - reach, middle},
                              {size.width(), middle - spread}});
    return path;
}

// --- shapes on the whole picture ---

// A band of the given half-width along the line through the centre at `degrees`.
QPolygonF bandThroughCentre(QSizeF size, double degrees, double halfWidth)
{
    // No point of the picture is farther than half the diagonal from its centre, so a band one
    // diagonal long crosses it completely.
    const double length = diagonalOf(size);
    return turnedAboutCentre(size, degrees)
        .map(QPolygonF(QRectF(-length / 2, -halfWidth, length, 2 * halfWidth)));
}

QPainterPath diagonalCross(QSizeF size, double progress)
{
    // The middles of the edges lie farthest from both diagonals.
    const double reach = size.width() * size.height() / (2 * diagonalOf(size));
    // For 400 x 300 the diagonal is 500 and the reach 400 * 300 / 1000 = 120, the distance of an
    // edge's middle from either diagonal.
    const double angle = diagonalDegrees(size);
    QPainterPath path = polygonPath(bandThroughCentre(size, angle, progress * reach));
    path.addPolygon(bandThroughCentre(size, -angle, progress * reach));
    return path;
}

QPainterPath pie(QPointF centre, double radius, double startDegrees, double sweepDegrees)
{
    // arcTo() draws a line from the centre to the arc's start, and closing the path adds the line
    // back. Angles count from three o'clock, positive ones anticlockwise.
    QPainterPath path;
    path.moveTo(centre);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
               startDegrees, sweepDegrees);
    path.closeSubpath();
    return path;
}

// Qt counts angles anticlockwise, so a clockwise turn sweeps a negative angle.
double turnSign(TTransitionTurn turn)
{
    return turn == TTransitionTurn::Clockwise ? -1.0 : 1.0;
}

// How far (0 to 1) a piece has grown when it starts at `start` and takes `length`.
double grownShare(double progress, double start, double length)
{
    // The piece is finished at start + length, so callers must keep that sum at 1 or below. With
    // start 0.3 and length 0.5, progress 0.55 gives 0.5.
    return clamped((progress - start) / length);
}

QPainterPath clockSweep(TTransitionTurn turn, QSizeF size, double progress)
{
    // The hand starts at 90 degrees, which is twelve o'clock. A radius of the whole diagonal is
    // twice what the corners need.
    return pie(QRectF(QPointF(), size).center(), diagonalOf(size), 90,
               turnSign(turn) * 360.0 * progress);
}

// Hands round the top-left and the bottom-right corner, each sweeping its
// own side of the rising diagonal; clockwise they start along the top and
// bottom edges, anticlockwise along the side edges.
QPainterPath diagonalSweep(TTransitionTurn turn, QSizeF size, double progress)
{
    const double radius = 2 * diagonalOf(size);
    // The first hand starts pointing right (0) or down (270), and the second is the same half a
    // turn round. Cutting each pie with its triangle stops it at the rising diagonal, where the
    // other hand's half begins.
    const double start = turn == TTransitionTurn::Clockwise ? 0 : 270;
    const double sweep = turnSign(turn) * 90.0 * progress;
    const QPointF topRight(size.width(), 0);
    const QPointF bottomLeft(0, size.height());
    const QPointF bottomRight(size.width(), size.height());
    QPainterPath path = pie({0, 0}, radius, start, sweep)
                            .intersected(polygonPath(QPolygonF{{0, 0}, topRight, bottomLeft}));
    path.addPath(pie(bottomRight, radius, start + 180, sweep)
                     .intersected(polygonPath(QPolygonF{bottomRight, bottomLeft, topRight})));
    return path;
}

QPainterPath starburst(TTransitionTurn turn, QSizeF size, double progress, int rays)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The rays open together, each over its own share: with 8 rays a share is 45 degrees, and at
    // progress 0.5 each ray is 22.5 degrees wide.
    const double share = 360.0 / rays;
    for (int ray = 0; ray < rays; ++ray)
        path.addPath(pie(QRectF(QPointF(), size).center(), diagonalOf(size), 90 - ray * share,
                         turnSign(turn) * share * progress));
    return path;
}

// Square cells, about `across` of them to the width, that together cover the picture.
struct TGrid {
    int columns;
    int rows;
    QSizeF cell;
};

TGrid gridOf(QSizeF size, int across)
{
    // The rows are rounded to keep cells nearly square, with at least one row for a very flat
    // picture. 400 x 300 with 8 across gives 6 rows of 50 x 50 cells. The width must not be zero.
    const int rows =
        std::max(1, static_cast<int>(std::lround(across * size.height() / size.width())));
    return {across, rows, {size.width() / across, size.height() / rows}};
}

QPolygonF scaledAbout(const QPolygonF& polygon, QPointF centre, double scale)
{
    QPolygonF scaled;
    for (const QPointF& point : polygon)
        scaled.append(centre + scale * (point - centre));
    return scaled;
}

// Each cell, cut into two triangles, lets them grow one after another in a
// wave from the corner `start` to the opposite one.
QPainterPath triangleShreds(TTransitionEdge start, QSizeF size, double progress, int across)
{
    constexpr double growing = 0.25;
    const TGrid grid = gridOf(size, across);
    const QPoint direction = edgeDirection(start);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    quint32 index = 0;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const QRectF cell(column * grid.cell.width(), row * grid.cell.height(),
                              grid.cell.width(), grid.cell.height());
            const QPolygonF halves[] = {{cell.topLeft(), cell.topRight(), cell.bottomLeft()},
                                        {cell.topRight(), cell.bottomRight(), cell.bottomLeft()}};
            for (const QPolygonF& triangle : halves) {
                const QPointF centre = (triangle[0] + triangle[1] + triangle[2]) / 3;
                // Both shares count from the start corner: for a corner on the right or at the
                // bottom the position is turned round, so 0 is where the wave begins.
                const double acrossShare =
                    direction.x() > 0 ? 1 - centre.x() / size.width() : centre.x() / size.width();
                const double downShare =
                    direction.y() > 0 ? 1 - centre.y() / size.height() : centre.y() / size.height();
                // The place in the wave gives at most 0.55, and the noise at most 0.2 if it stays
                // between 0 and 1. The latest start is then 0.75, and the growing time of 0.25
                // ends just at 1, so these constants have to change together.
                const double begin =
                    0.55 * (acrossShare + downShare) / 2 + 0.2 * transitionNoise(0, index++, 7);
                const double grown = grownShare(progress, begin, growing);
                if (grown > 0)
                    path.addPolygon(scaledAbout(triangle, centre, grown));
            }
        }
    return path;
}

// Slats side by side from the left edge, each opening from its left side.
TRects blinds(QSizeF size, double progress, int count, bool uneven)
{
    // The loop reads the boundary after each slat, so count slats need count + 1 boundaries. A
    // slat 50 pixels wide is open by 25 at progress 0.5.
    const QList<double> bounds = stripBoundaries(count, size.width(), uneven, 6);
    TRects rects;
    for (int slat = 0; slat < count; ++slat)
        rects.append(
            {bounds[slat], 0, progress * (bounds[slat + 1] - bounds[slat]), size.height()});
    return rects;
}

// `share` (0 to 1) of `rect` about its centre.
QRectF shrunk(const QRectF& rect, double share)
{
    const double width = share * rect.width();
    const double height = share * rect.height();
    return {rect.center().x() - width / 2, rect.center().y() - height / 2, width, height};
}

QPainterPath rectangleShreds(QSizeF size, double progress)
{
    constexpr double growing = 0.5;
    const QList<double> columns = stripBoundaries(8, size.width(), true, 3);
    const QList<double> rows = stripBoundaries(6, size.height(), true, 4);
    TRects rects;
    for (int row = 0; row + 1 < rows.size(); ++row)
        for (int column = 0; column + 1 < columns.size(); ++column) {
            // Starts fall in the first half if the noise lies between 0 and 1, which leaves each
            // cell its full growing time before the end.
            const double begin = (1 - growing) * transitionNoise(0, static_cast<quint32>(column),
                                                                 static_cast<quint32>(row) + 8);
            const QRectF cell(QPointF(columns[column], rows[row]),
                              QPointF(columns[column + 1], rows[row + 1]));
            rects.append(shrunk(cell, grownShare(progress, begin, growing)));
        }
    return joined(rects);
}

// How far along a wave from `edge` the point lies: 0 at the edge, 1 at the opposite one.
double alongFrom(TTransitionEdge edge, QPointF point, QSizeF size)
{
    switch (edge) {
    case TTransitionEdge::Right:
        return 1 - point.x() / size.width();
    case TTransitionEdge::Top:
        return point.y() / size.height();
    case TTransitionEdge::Bottom:
        return 1 - point.y() / size.height();
    default:
        return point.x() / size.width();
    }
}

QPainterPath rectangleWave(TTransitionEdge edge, QSizeF size, double progress, int across)
{
    constexpr double growing = 0.4;
    const TGrid grid = gridOf(size, across);
    TRects rects;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const QRectF cell(column * grid.cell.width(), row * grid.cell.height(),
                              grid.cell.width(), grid.cell.height());
            // A cell whose centre is halfway along starts at 0.6 * 0.5 = 0.3 and is full at 0.7.
            // Centres lie short of the opposite edge, so the last cells finish before 1.
            const double begin = (1 - growing) * alongFrom(edge, cell.center(), size);
            rects.append(shrunk(cell, grownShare(progress, begin, growing)));
        }
    return joined(rects);
}

QPainterPath turningRectangle(QSizeF size, double progress)
{
    // Grows a little beyond the picture on the way, so that its corners cover
    // the picture's before it stands upright again.
    const double scale = progress * (1 + 0.5 * std::sin(std::numbers::pi * progress));
    // At progress 0.5 the rectangle stands a quarter turn round at 0.5 * 1.5 = 0.75 of the size.
    // At 1 the sine is back at 0, so after half a turn it matches the picture.
    const double width = scale * size.width();
    const double height = scale * size.height();
    return polygonPath(turnedAboutCentre(size, 180 * progress)
                           .map(QPolygonF(QRectF(-width / 2, -height / 2, width, height))));
}

QPainterPath turningStar(QSizeF size, double progress)
{
    constexpr int points = 5;
    // The inner corners reach the picture's corners at the end.
    const double outer = progress * diagonalOf(size);
    QPolygonF star;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double radius = corner % 2 == 0 ? outer : outer / 2;
        const double angle = std::numbers::pi * corner / points;
        star.append({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    // A five-pointed star repeats every 72 degrees, so after 144 it stands as it began.
    return polygonPath(turnedAboutCentre(size, 144 * progress).map(star));
}

QPainterPath circularShreds(QSizeF size, double progress, int wedges)
{
    constexpr double growing = 0.6;
    const QList<double> bounds = stripBoundaries(wedges, 360, true, 5);
    const QPointF centre = QRectF(QPointF(), size).center();
    // The picture's corners lie half a diagonal from the centre; the extra pixel takes the arcs
    // past them.
    const double radius = diagonalOf(size) / 2 + 1;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int wedge = 0; wedge < wedges; ++wedge) {
        const double begin = (1 - growing) * transitionNoise(0, static_cast<quint32>(wedge), 9);
        const double grown = grownShare(progress, begin, growing);
        // Boundaries run clockwise from twelve o'clock while Qt's angles run the other way, so the
        // pie starts at the wedge's later boundary and sweeps back to the earlier one.
        if (grown > 0)
            path.addPath(pie(centre, grown * radius, 90 - bounds[wedge + 1],
                             bounds[wedge + 1] - bounds[wedge]));
    }
    return path;
}

QPainterPath diamondShreds(QSizeF size, double progress, int across)
{
    constexpr double growing = 0.5;
    const TGrid grid = gridOf(size, across);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // A diamond as wide and high as two cells covers its own cell.
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const double begin = (1 - growing) * transitionNoise(0, static_cast<quint32>(column),
                                                                 static_cast<quint32>(row) + 20);
            const double grown = grownShare(progress, begin, growing);
            const QPointF centre((column + 0.5) * grid.cell.width(),
                                 (row + 0.5) * grid.cell.height());
            // The cell's sides go in as half-widths and half-heights. At full growth the cell's
            // corners lie exactly on the diamond's sides, because 0.5 + 0.5 = 1.
            if (grown > 0)
                path.addPolygon(
                    diamond(centre, grown * grid.cell.width(), grown * grid.cell.height()));
        }
    return path;
}

// Boxes centred along the falling diagonal; the middle one covers the picture at the end.
QPainterPath diagonalBoxes(QSizeF size, double progress, int boxes)
{
    TRects rects;
    for (int box = 0; box < boxes; ++box) {
        // Dividing by boxes - 1 puts the first and last box on the corners, so at least two are
        // needed. An odd count, such as 5 with places 0, 0.25, 0.5, 0.75 and 1, has one in the
        // centre, which the full cover at the end depends on.
        const double place = static_cast<double>(box) / (boxes - 1);
        const QPointF centre(place * size.width(), place * size.height());
        const double width = progress * size.width();
        const double height = progress * size.height();
        rects.append({centre.x() - width / 2, centre.y() - height / 2, width, height});
    }
    return joined(rects);
}

// A grid of squares numbered in spiral order from the top-left corner inwards,
// each with the side it fills from.
struct TSpiralCell {
    QRectF rect;
    TTransitionEdge enteredFrom;
};

QList<TSpiralCell> spiralCells(QSizeF size, int across)
{
    const int down =
        std::max(1, static_cast<int>(std::lround(across * size.height() / size.width())));
    const double width = size.width() / across;
    const double height = size.height() / down;
    QList<TSpiralCell> cells;
    int left = 0, top = 0, right = across - 1, bottom = down - 1;
    auto add = [&](int column, int row, TTransitionEdge side) {
        cells.append({{column * width, row * height, width, height}, side});
    };
    // Each round walks one ring and moves the limits inwards. 4 across and 3 down give 4 + 2 + 3 +
    // 1 = 10 cells in the outer ring, then the 2 left in the middle.
    while (left <= right && top <= bottom) {
        for (int column = left; column <= right; ++column)
            add(column, top, TTransitionEdge::Left);
        for (int row = top + 1; row <= bottom; ++row)
            add(right, row, TTransitionEdge::Top);
        // In a ring of a single row the way back would number the same cells twice; the next test
        // does the same for a single column.
        if (top < bottom)
            for (int column = right - 1; column >= left; --column)
                add(column, bottom, TTransitionEdge::Right);
        if (left < right)
            for (int row = bottom - 1; row > top; --row)
                add(left, row, TTransitionEdge::Bottom);
        ++left, ++top, --right, --bottom;
    }
    return cells;
}

// `part` (0 to 1) of `rect`, filled from its side `side`.
QRectF partFrom(const QRectF& rect, TTransitionEdge side, double part)
{
    switch (side) {
    case TTransitionEdge::Right:
        return rect.adjusted((1 - part) * rect.width(), 0, 0, 0);
    case TTransitionEdge::Top:
        return rect.adjusted(0, 0, 0, -(1 - part) * rect.height());
    case TTransitionEdge::Bottom:
        return rect.adjusted(0, (1 - part) * rect.height(), 0, 0);
    default:
        return rect.adjusted(0, 0, -(1 - part) * rect.width(), 0);
    }
}

QPainterPath spiral(QSizeF size, double progress, int across)
{
    const QList<TSpiralCell> cells = spiralCells(size, across);
    // Counts how many cells are still to be filled. With 12 cells and progress 0.3 it starts at
    // 3.6: three cells are full, the fourth is filled to 0.6, and the rest clamp to 0 and drop out
    // in joined().
    double unfilled = progress * static_cast<double>(cells.size());
    TRects rects;
    for (const TSpiralCell& cell : cells) {
        rects.append(partFrom(cell.rect, cell.enteredFrom, clamped(unfilled)));
        unfilled -= 1;
    }
    return joined(rects);
}

QPainterPath fromLeft(TTransitionEdge edge, QSizeF size, const TRects& rects)
{
    return joined(laidOnto(edge, size, rects));
}

QPainterPath fromLeft(TTransitionEdge edge, QSizeF size, const QPainterPath& path)
{
    return transformFromLeft(edge, size).map(path);
}

} // namespace

QPainterPath uncoveredArea(const TTransitionEntry& entry, QSizeF size, double progress)
{
    const TTransitionEdge edge = entry.edge;
    // Width and height are swapped here when the shape comes from the top or bottom. Builders
    // mapped by fromLeft() take this size, while fromLeft() itself takes the real one.
    const QSizeF along = sizeFromLeft(edge, size);
    const QPointF centre = QRectF(QPointF(), size).center();
    const double halfDiagonal = diagonalOf(size) / 2;
    switch (entry.family) {
    case TTransitionFamily::Wipe:
        return fromLeft(edge, size, wipe(along, progress));
    case TTransitionFamily::SplitOut:
        return fromLeft(edge, size, splitOut(along, progress));
    case TTransitionFamily::SplitIn:
        return fromLeft(edge, size, splitIn(along, progress));
    case TTransitionFamily::BoxIn:
        return withHole(size, joined({centredRect(size, (1 - progress) * size.width(),
                                                  (1 - progress) * size.height())}));
    case TTransitionFamily::CurvedWipe:
        return fromLeft(edge, size, curvedWipe(along, progress));
    case TTransitionFamily::CornerCircle:
        return transformFromTopLeft(edge, size)
            .map(ellipsePath({}, progress * 2 * halfDiagonal, progress * 2 * halfDiagonal));
    case TTransitionFamily::CircleOut:
        return ellipsePath(centre, progress * halfDiagonal, progress * halfDiagonal);
    case TTransitionFamily::CircleIn:
        return withHole(size, ellipsePath(centre, (1 - progress) * halfDiagonal,
                                          (1 - progress) * halfDiagonal));
    case TTransitionFamily::Strips:
        return joined(filledStrips(entry, size, progress));
    case TTransitionFamily::DiagonalWipe:
        // The legs grow to twice the picture's sides: at 0.5 the slanted front joins two corners,
        // and at 1 it passes through the opposite corner.
        return transformFromTopLeft(edge, size)
            .map(polygonPath(QPolygonF{
                {0, 0}, {2 * progress * size.width(), 0}, {0, 2 * progress * size.height()}}));
    case TTransitionFamily::DiagonalSweep:
        return diagonalSweep(entry.turn, size, progress);
    case TTransitionFamily::Starburst:
        return starburst(entry.turn, size, progress, entry.count);
    case TTransitionFamily::TriangleShreds:
        return triangleShreds(edge, size, progress, entry.count);
    case TTransitionFamily::Blinds:
    case TTransitionFamily::UnevenBlinds:
        return fromLeft(
            edge, size,
            blinds(along, progress, entry.count, entry.family == TTransitionFamily::UnevenBlinds));
    case TTransitionFamily::RectangleShreds:
        return rectangleShreds(size, progress);
    case TTransitionFamily::RectangleWave:
        return rectangleWave(edge, size, progress, entry.count);
    case TTransitionFamily::ClockSweep:
        return clockSweep(entry.turn, size, progress);
    case TTransitionFamily::TurningRectangle:
        return turningRectangle(size, progress);
    case TTransitionFamily::TurningStar:
        return turningStar(size, progress);
    case TTransitionFamily::Spiral:
        return spiral(size, progress, entry.count);
    case TTransitionFamily::CircularShreds:
        return circularShreds(size, progress, entry.count);
    case TTransitionFamily::VShape:
        return fromLeft(edge, size, vShape(along, progress));
    case TTransitionFamily::BowTie:
        return fromLeft(edge, size, bowTie(along, progress));
    case TTransitionFamily::DiagonalCrossIn: {
        QPainterPath whole;
        whole.addRect(QRectF(QPointF(), size));
        // withHole() would not do here: the two bands overlap in the middle, and under the
        // odd-even rule that third layer would count as filled.
        return whole.subtracted(diagonalCross(size, 1 - progress));
    }
    case TTransitionFamily::DiagonalCrossOut:
        return diagonalCross(size, progress);
    case TTransitionFamily::Zigzag:
        return fromLeft(edge, size, zigzag(along, progress));
    case TTransitionFamily::DiamondShreds:
        return diamondShreds(size, progress, entry.count);
    case TTransitionFamily::DiamondOut:
        // A half-width equal to the full width is needed: the diamond touches the edges' middles
        // at 0.5 and reaches the corners at 1.
        return polygonPath(diamond(centre, progress * size.width(), progress * size.height()));
    case TTransitionFamily::DiamondIn:
        return withHole(size, polygonPath(diamond(centre, (1 - progress) * size.width(),
                                                  (1 - progress) * size.height())));
    case TTransitionFamily::DiagonalBoxes:
        return diagonalBoxes(size, progress, entry.count);
    // Families without a shape here give an empty path, which uncovers nothing.
    default:
        return {};
    }
}
