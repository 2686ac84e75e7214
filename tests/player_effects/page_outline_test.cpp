/*
 * Checks pageOutline, which turns a client size, a shape name and a point count into an optional
 * QRegion. Polygons and stars are compared with regions built from vertices worked out by hand,
 * and the first two are also probed beside each vertex; rectangular and elliptic shapes are probed
 * at single points. The outline() helper unwraps the result and fails the test when there is none,
 * so the test of unknown names calls pageOutline directly.
 */
#include "player/page_outline.h"

#include <QLineF>
#include <QPolygon>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QSize clientSize(400, 300);
// Half of clientSize, kept in step by hand: 400 / 2 and 300 / 2. The probes in besideVertex aim at
// this point.
const QPointF centre(200, 150);

QRegion outline(const char* shape, int numPoints = 0)
{
    // A missing region is a non-fatal failure here: the caller goes on with an empty region and
    // reports its own checks too.
    const std::optional<QRegion> region =
        pageOutline(clientSize, QString::fromLatin1(shape), numPoints);
    EXPECT_TRUE(region.has_value()) << shape;
    return region.value_or(QRegion());
}

// The point a few pixels from the vertex, towards (negative: away from) the
// centre of the client area.
QPoint besideVertex(QPoint vertex, double towardsCentre)
{
    // A negative length turns the line round, so p2 lands on the far side of the vertex. From
    // (200, 0), 6 gives (200, 6) and -3 gives (200, -3). The vertex must differ from the centre,
    // or the line has no direction.
    QLineF line(vertex, centre);
    line.setLength(towardsCentre);
    return line.p2().toPoint();
}

// Each vertex has the region just inside it and not just outside it.
void expectVertices(const QRegion& region, const std::vector<QPoint>& vertices)
{
    for (QPoint vertex : vertices) {
        // The distances leave room for vertices rounded to whole pixels. For the inner star vertex
        // (200, 75) the probes are (200, 81) and (200, 72).
        const QPoint inside = besideVertex(vertex, 6);
        const QPoint outside = besideVertex(vertex, -3);
        EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
        EXPECT_FALSE(region.contains(outside)) << outside.x() << "," << outside.y();
    }
}

QRegion polygonRegion(const std::vector<QPoint>& vertices)
{
    // QRegion equality compares the covered area, so the vertices must be listed in order round
    // the outline.
    return QRegion(QPolygon(QList<QPoint>(vertices.begin(), vertices.end())), Qt::WindingFill);
}

TEST(PageOutline, OutShapeIsARegularPolygonStartingAboveTheCentre)
{
    // Radius 150 round (200, 150); corners at 90, 210 and 330 degrees.
    const std::vector<QPoint> corners{{200, 0}, {70, 225}, {330, 225}};
    // The corner at 210 degrees is x = 200 - 150 * 0.866 = 70.1, rounded to 70, and y = 150 + 150
    // * 0.5 = 225.
    const QRegion triangle = outline("OutShape", 3);
    EXPECT_EQ(triangle, polygonRegion(corners));
    expectVertices(triangle, corners);
    EXPECT_TRUE(triangle.contains(QPoint(200, 150)));
    EXPECT_FALSE(triangle.contains(QPoint(200, 230))) << "below the base";
    // At y = 50 the left side runs at about x = 171, so x = 100 is well outside.
    EXPECT_FALSE(triangle.contains(QPoint(100, 50))) << "left of the upper sides";
}

TEST(PageOutline, InShapeIsAStarStartingWithAnInnerVertexAtTheTop)
{
    // Ten vertices 36 degrees apart, alternately at radius 75 and 150.
    const std::vector<QPoint> vertices{{200, 75},  {112, 29},  {129, 127}, {57, 196},  {156, 211},
                                       {200, 300}, {244, 211}, {343, 196}, {271, 127}, {288, 29}};
    const QRegion star = outline("InShape", 5);
    EXPECT_EQ(star, polygonRegion(vertices));
    expectVertices(star, vertices);
    // This point is 90 from the centre, between the two radii, so it would be covered if the star
    // began with an outer vertex at the top.
    EXPECT_FALSE(star.contains(QPoint(200, 60))) << "the notch above the inner vertex";
    EXPECT_TRUE(star.contains(QPoint(200, 150)));
}

TEST(PageOutline, StarInnerRadiusIsHalfTheOuterRoundedToEven)
{
    // Height 146: outer radius 73, inner 36.5 rounded to the even 36.
    const std::optional<QRegion> star = pageOutline(QSize(400, 146), QStringLiteral("InShape"), 5);
    // The top vertex is at 73 - 36 = 37; rounding up to 37 would put it at 36. Comparing the
    // optional itself also fails when no region comes back.
    EXPECT_EQ(star, polygonRegion({{200, 37},
                                   {157, 14},
                                   {166, 62},
                                   {131, 96},
                                   {179, 102},
                                   {200, 146},
                                   {221, 102},
                                   {269, 96},
                                   {234, 62},
                                   {243, 14}}));
}

// The count `given` must draw the same region as `same`.
struct ClampCase {
    const char* shape;
    int given;
    int same;
};

TEST(PageOutline, NumPointsIsLimitedToWhatThePolygonHolds)
{
    // Both shapes have a minimum of 3; the maximum is 101 for OutShape and 50 for InShape, whose
    // star uses two vertices per point. Each maximum is tried one above and far above.
    const ClampCase cases[] = {
        {"OutShape", 1, 3}, {"OutShape", 2, 3}, {"OutShape", 102, 101}, {"OutShape", 500, 101},
        {"InShape", 1, 3},  {"InShape", 2, 3},  {"InShape", 51, 50},    {"InShape", 500, 50},
    };
    for (const ClampCase& clamp : cases)
        EXPECT_EQ(outline(clamp.shape, clamp.given), outline(clamp.shape, clamp.same))
            << clamp.shape << " " << clamp.given;
    // The table alone would also pass with a maximum that is too low: if it were 100, both 102 and
    // 101 would give 100 corners. These two checks pin the exact value.
    EXPECT_NE(outline("OutShape", 101), outline("OutShape", 100)) << "101 corners are allowed";
    EXPECT_NE(outline("InShape", 50), outline("InShape", 49)) << "50 points are allowed";
}

TEST(PageOutline, NoPointsGiveTheEmptyRegion)
{
    // Zero is not raised to 3 like 1 and 2. The result still holds a region, which outline()
    // checks, but that region is empty.
    for (const char* shape : {"OutShape", "InShape"})
        EXPECT_TRUE(outline(shape, 0).isEmpty()) << shape;
}

struct ContainsCase {
    const char* shape;
    QPoint point;
    bool inside;
};

TEST(PageOutline, RectangularShapesCoverTheirCorners)
{
    // Normal reaches 100 pixels past the 400 x 300 client area each way, with 499 and 399 as the
    // last pixels. RoundSquare ends at the client width and loses its corners. The Ellipse point
    // (60, 40) is just outside: (140/200)² + (110/150)² is about 1.03, above 1.
    const ContainsCase cases[] = {
        {"Normal", {0, 0}, true},           {"Normal", {499, 399}, true},
        {"Normal", {500, 399}, false},      {"Normal", {499, 400}, false},
        {"Normal", {-1, 0}, false},         {"RoundSquare", {0, 0}, false},
        {"RoundSquare", {3, 3}, false},     {"RoundSquare", {9, 9}, true},
        {"RoundSquare", {15, 1}, true},     {"RoundSquare", {1, 15}, true},
        {"RoundSquare", {397, 297}, false}, {"RoundSquare", {391, 291}, true},
        {"RoundSquare", {200, 150}, true},  {"RoundSquare", {400, 150}, false},
        {"Ellipse", {200, 2}, true},        {"Ellipse", {2, 150}, true},
        {"Ellipse", {397, 150}, true},      {"Ellipse", {200, 297}, true},
        {"Ellipse", {5, 5}, false},         {"Ellipse", {394, 294}, false},
        {"Ellipse", {60, 40}, false},
    };
    for (const ContainsCase& check : cases)
        EXPECT_EQ(outline(check.shape).contains(check.point), check.inside)
            << check.shape << " at " << check.point.x() << "," << check.point.y();
}

TEST(PageOutline, OtherShapeNamesLeaveTheRegionAlone)
{
    // Names match by exact letter case, so "normal" is unknown. No value is a different answer
    // from the empty region that zero points give.
    for (const char* shape : {"", "Square", "normal", "Star"})
        EXPECT_FALSE(pageOutline(clientSize, QString::fromLatin1(shape), 5).has_value()) << shape;
}

} // namespace
