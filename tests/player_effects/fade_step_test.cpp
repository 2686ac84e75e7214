/*
 * Pins the arithmetic of fadeStep, which turns a percentage into a step on the 0 to 255 opacity
 * scale, rounding ties to even.
 */
#include "player/fade_step.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FadeCase {
    int percent;
    int step;
};

TEST(FadeStep, PercentBecomesAnOpacityStepRoundedToEven)
{
    const FadeCase cases[] = {
        {10, 26},           // 25.5, a tie, goes to the even 26
        {30, 76},           // 76.5, a tie, goes to the even 76
        {50, 128},          // 127.5 goes to 128
        {70, 178},          // 178.5 goes to 178
        {33, 84},           // 84.15
        {100, 255}, {1, 3}, // 2.55
    };
    for (const FadeCase& fade : cases)
        EXPECT_EQ(fadeStep(fade.percent), fade.step) << fade.percent << " %";
}

// Steps are held between 1 and 255: 0 % would otherwise give a step of 0, which never moves, and
// 150 % would give 382.5, past full opacity.
TEST(FadeStep, EveryFadeMovesAndStaysWithinTheOpacityRange)
{
    const FadeCase cases[] = {{0, 1},
                              {-20, 1},
                              {150, 255},
                              {std::numeric_limits<int>::max(), 255},
                              {std::numeric_limits<int>::min(), 1}};
    for (const FadeCase& fade : cases)
        EXPECT_EQ(fadeStep(fade.percent), fade.step) << fade.percent << " %";
}

} // namespace
