/*
 * Checks where placeBalloon puts a hint balloon around the mouse and which direction it settles on
 * when the preferred one would leave the screen. Rows of mouse position, preferred direction and
 * expected result run through one parameterised test, all with the same hint and screen so the
 * numbers can be worked out by hand. Separate tests cover a balloon that fits nowhere, a screen
 * with a non-zero origin and the room balloonSize adds around the hint.
 */
#include "controls/balloon_geometry.h"

#include <gtest/gtest.h>

namespace {

const QRect screen(0, 0, 800, 600);
const QSize hint(100, 30); // up: 116 × 50, down: 116 × 59

struct PlacementCase {
    const char* name;
    QPoint mouse;
    THintDirection preferred;
    THintDirection expected;
    // Corner of the whole balloon, shadow and tail included. For the mouse at (400, 300), up gives
    // y = 300 - 50 - 5 = 245 and down gives y = 300 + 15 = 315; the left directions start 110
    // columns left of the mouse, at 290.
    QPoint topLeft;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class BalloonPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(BalloonPlacement, TakesTheFirstDirectionThatFits)
{
    const PlacementCase& c = GetParam();
    const TBalloonPlacement placement = placeBalloon(hint, c.mouse, c.preferred, screen);
    EXPECT_EQ(placement.direction, c.expected);
    EXPECT_EQ(placement.rect.topLeft(), c.topLeft);
    // The size follows the direction finally taken, not the preferred one: a fallback from up to
    // down makes the balloon 9 rows higher.
    EXPECT_EQ(placement.rect.size(), balloonSize(hint, c.expected));
}

// How the fallbacks come about: at x = 684 the right end is 684 + 116 = 800 and still fits, at 685
// it is 801, so the balloon turns left to 685 - 110 = 575. Near the top 20 - 55 = -35 is off the
// screen; near the bottom 580 + 15 + 59 = 654 exceeds 600.
INSTANTIATE_TEST_SUITE_P(
    Screen, BalloonPlacement,
    ::testing::Values(
        PlacementCase{"UpRightFits", {400, 300}, hdUpRight, hdUpRight, {400, 245}},
        PlacementCase{"UpLeftFits", {400, 300}, hdUpLeft, hdUpLeft, {290, 245}},
        PlacementCase{"DownRightFits", {400, 300}, hdDownRight, hdDownRight, {400, 315}},
        PlacementCase{"DownLeftFits", {400, 300}, hdDownLeft, hdDownLeft, {290, 315}},
        // The right edge may touch the screen's edge but not pass it.
        PlacementCase{"RightEdgeTouching", {684, 300}, hdUpRight, hdUpRight, {684, 245}},
        PlacementCase{"RightEdgePassed", {685, 300}, hdUpRight, hdUpLeft, {575, 245}},
        PlacementCase{"NearTopOpensBelow", {400, 20}, hdUpRight, hdDownRight, {400, 35}},
        PlacementCase{"UpLeftNearLeftEdge", {50, 300}, hdUpLeft, hdUpRight, {50, 245}},
        PlacementCase{"UpLeftNearTop", {400, 20}, hdUpLeft, hdDownLeft, {290, 35}},
        PlacementCase{"DownRightNearRight", {750, 300}, hdDownRight, hdDownLeft, {640, 315}},
        PlacementCase{"DownRightNearBottom", {400, 580}, hdDownRight, hdUpRight, {400, 525}},
        PlacementCase{"DownLeftNearLeft", {50, 300}, hdDownLeft, hdDownRight, {50, 315}},
        PlacementCase{"DownLeftNearBottom", {400, 580}, hdDownLeft, hdUpLeft, {290, 525}},
        // Two fallbacks in a row.
        PlacementCase{"TopRightCorner", {750, 20}, hdUpRight, hdDownLeft, {640, 35}},
        PlacementCase{"BottomLeftCorner", {50, 580}, hdDownLeft, hdUpRight, {50, 525}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(BalloonPlacementLimits, TooLargeBalloonTriesEachDirectionOnceAndKeepsTheLast)
{
    // Wider and taller than the screen: up right → up left → down left →
    // down right, whose own fallbacks were all tried.
    const QSize huge(900, 700);
    const TBalloonPlacement placement = placeBalloon(huge, {400, 300}, hdUpRight, screen);
    EXPECT_EQ(placement.direction, hdDownRight);
    // The last direction keeps its usual offset from the mouse, 15 rows below it; the rectangle is
    // neither moved nor shrunk to fit the screen.
    EXPECT_EQ(placement.rect, QRect(QPoint(400, 315), balloonSize(huge, hdDownRight)));
}

TEST(BalloonPlacementLimits, ScreenNotAtTheOriginIsMeasuredFromItsOwnEdges)
{
    // Spans x 1000..1799 and y 100..699. The first mouse position would put the balloon at 1020 -
    // 110 = 910, which is right of 0 but left of this screen, so measuring from 0 would wrongly
    // accept it.
    const QRect secondScreen(1000, 100, 800, 600);
    EXPECT_EQ(placeBalloon(hint, {1020, 400}, hdUpLeft, secondScreen).direction, hdUpRight);
    EXPECT_EQ(placeBalloon(hint, {1400, 120}, hdUpRight, secondScreen).direction, hdDownRight);
    EXPECT_EQ(placeBalloon(hint, {1780, 400}, hdUpRight, secondScreen).direction, hdUpLeft);
    EXPECT_EQ(placeBalloon(hint, {1400, 680}, hdDownRight, secondScreen).direction, hdUpRight);
}

TEST(BalloonSize, AddsRoomForShadowAndTail)
{
    EXPECT_EQ(balloonSize(hint, hdUpRight), QSize(116, 50));
    EXPECT_EQ(balloonSize(hint, hdUpLeft), QSize(116, 50));
    EXPECT_EQ(balloonSize(hint, hdDownRight), QSize(116, 59));
    EXPECT_EQ(balloonSize(hint, hdDownLeft), QSize(116, 59));
}

} // namespace
