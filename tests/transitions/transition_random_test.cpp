/*
 * Tests the effects that draw a random pattern. They are gathered from the effect table by family,
 * so an added effect of such a family is tested too. Each is run for steady progress and for its
 * dependence on the seed, and a last test fixes which families count as scattering.
 */
#include "transition_pictures.h"

#include "transitions/transition_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QSize pictureSize(64, 48);

std::vector<int> scatteringStyles()
{
    std::vector<int> styles;
    for (int style = 1; style <= TransitionEffectCount; ++style)
        if (transitionScatters(transitionEntry(style).family))
            styles.push_back(style);
    return styles;
}

class ScatteringTransition : public ::testing::TestWithParam<int> {
protected:
    int style() const { return GetParam(); }
};

// From black to white, how far a pixel has switched shows as its grey.
TEST_P(ScatteringTransition, APixelNeverSwitchesBack)
{
    const QImage from = solidPicture(pictureSize, Qt::black);
    const QImage to = solidPicture(pictureSize, Qt::white);
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "forward");
        QImage earlier = from;
        for (int step = 1; step <= 10; ++step) {
            // The seed stays at 77 through all steps; another one would bring another pattern, in
            // which pixels could seem to switch back.
            const QImage later = frameOf(style(), step / 10.0, from, to, reverse, 77);
            int darker = 0;
            for (int y = 0; y < pictureSize.height(); ++y)
                for (int x = 0; x < pictureSize.width(); ++x)
                    darker += qGreen(later.pixel(x, y)) < qGreen(earlier.pixel(x, y)) ? 1 : 0;
            EXPECT_EQ(darker, 0) << "step " << step;
            earlier = later;
        }
    }
}

TEST_P(ScatteringTransition, TheSeedDecidesThePattern)
{
    const QImage from = patternedPicture(pictureSize, 0);
    const QImage to = patternedPicture(pictureSize, 1);
    const QImage first = frameOf(style(), 0.5, from, to, false, 1);
    EXPECT_EQ(frameOf(style(), 0.5, from, to, false, 1), first);
    EXPECT_NE(frameOf(style(), 0.5, from, to, false, 2), first);
}

INSTANTIATE_TEST_SUITE_P(RandomEffects, ScatteringTransition,
                         ::testing::ValuesIn(scatteringStyles()));

TEST(ScatteringTransitions, AreTheSpeckleDissolveAndRandomLineEffects)
{
    // scatteringStyles picks its effects by this same answer, so a family wrongly left out would
    // drop from the tests above without a failure there.
    for (const TTransitionFamily family :
         {TTransitionFamily::Speckle, TTransitionFamily::SpeckledWipe, TTransitionFamily::Dissolve,
          TTransitionFamily::RandomLines})
        EXPECT_TRUE(transitionScatters(family));
    EXPECT_FALSE(transitionScatters(TTransitionFamily::Fade));
    EXPECT_FALSE(transitionScatters(TTransitionFamily::Strips));
}

} // namespace
