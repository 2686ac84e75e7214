/*
 * Pins the arithmetic behind the grabs with plain numbers and no window. A resize passes through
 * several of these functions: the mouse offset is snapped, applied to the edges of one grab, and
 * the edges are put in order at the end. A move uses the snapped offset and the rule that keeps a
 * rectangle on the page.
 */
#include "design_surface/grab_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(GrabGeometry, GrabsSitAroundTheObjectByTheTable)
{
    // QRect's right edge is 40 + 101 - 1 = 140 and its bottom 80. The grabs start 2 before each
    // edge, so the right column is at 138 and the bottom row at 78.
    const auto positions = grabPositions(QRect(40, 30, 101, 51));
    const QPoint expected[grabCount] = {
        {38, 28}, {88, 28},  {138, 28}, // top: left, middle, right
        {38, 53}, {138, 53},            // middle: left, right
        {38, 78}, {88, 78},  {138, 78}, // bottom: left, middle, right
    };
    for (int i = 0; i < grabCount; ++i)
        EXPECT_EQ(positions[size_t(i)], expected[i]) << "grab " << i;
    EXPECT_EQ(grabCursor(grabTopLeft), Qt::SizeFDiagCursor);
    EXPECT_EQ(grabCursor(grabTopRight), Qt::SizeBDiagCursor);
    EXPECT_EQ(grabCursor(grabTop), Qt::SizeVerCursor);
    EXPECT_EQ(grabCursor(grabRight), Qt::SizeHorCursor);
    EXPECT_EQ(grabCursor(grabBottomLeft), Qt::SizeBDiagCursor);
    EXPECT_EQ(grabCursor(grabBottomRight), Qt::SizeFDiagCursor);
}

TEST(GrabGeometry, DragsMoveInWholeGridStepsTowardZero)
{
    // The remainder is cut off on both sides of zero: 15 gives 8 and -15 gives -8, not -16.
    EXPECT_EQ(snapDelta({15, -15}, 8, 8), QPoint(8, -8));
    EXPECT_EQ(snapDelta({7, -7}, 8, 8), QPoint(0, 0));
    EXPECT_EQ(snapDelta({16, 29}, 8, 10), QPoint(16, 20));
}

TEST(GrabGeometry, KeepingInsidePushesRightAndDownFirst)
{
    const QSize client(632, 446);
    EXPECT_EQ(keptInside(QRect(-5, -9, 50, 20), client), QRect(0, 0, 50, 20));
    // The far edges decide here: 632 - 50 = 582 and 446 - 20 = 426.
    EXPECT_EQ(keptInside(QRect(600, 440, 50, 20), client), QRect(582, 426, 50, 20));
    // Wider than the page: its left edge ends outside.
    EXPECT_EQ(keptInside(QRect(-10, 0, 700, 20), client).left(), -68);
}

TEST(GrabGeometry, GrabsMoveTheirOwnEdgesAndAreNormalisedAfterwards)
{
    // Edges are exclusive on the right and bottom: 40 + 101 = 141, 30 + 51 = 81.
    const TEdges start{40, 30, 141, 81};
    EXPECT_EQ(resizedByGrab(start, grabTopLeft, {8, 8}), (TEdges{48, 38, 141, 81}));
    EXPECT_EQ(resizedByGrab(start, grabTop, {8, 8}), (TEdges{40, 38, 141, 81}));
    EXPECT_EQ(resizedByGrab(start, grabRight, {8, 8}), (TEdges{40, 30, 149, 81}));
    EXPECT_EQ(resizedByGrab(start, grabBottom, {8, 8}), (TEdges{40, 30, 141, 89}));
    EXPECT_EQ(resizedByGrab(start, grabBottomLeft, {8, 8}), (TEdges{48, 30, 141, 89}));
    // Grab 0 dragged past the opposite corner.
    const TEdges past = resizedByGrab(start, grabTopLeft, {200, 100});
    EXPECT_EQ(past, (TEdges{240, 130, 141, 81}));
    // Left 240 is beyond right 141 and top 130 beyond bottom 81, so both pairs swap.
    EXPECT_EQ(normalised(past), (TEdges{141, 81, 240, 130}));
}

TEST(GrabGeometry, ABandTakesWhatItCrossesNotWhatItTouches)
{
    const TEdges frame{100, 100, 200, 150};
    // Edge on edge, from each side.
    EXPECT_FALSE(bandOverlaps({50, 50, 100, 120}, frame));
    EXPECT_FALSE(bandOverlaps({200, 110, 250, 120}, frame));
    EXPECT_FALSE(bandOverlaps({120, 20, 180, 100}, frame));
    // A corner inside, an edge crossed, and a band through the middle.
    EXPECT_TRUE(bandOverlaps({50, 50, 101, 101}, frame));
    EXPECT_TRUE(bandOverlaps({150, 90, 250, 120}, frame));
    EXPECT_TRUE(bandOverlaps({120, 110, 130, 120}, frame));
    EXPECT_TRUE(bandOverlaps({120, 120, 180, 170}, frame));
    EXPECT_TRUE(bandOverlaps({90, 110, 120, 120}, frame));
}

} // namespace
