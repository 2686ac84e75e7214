/*
 * Compares the transition effects with one another and with their own reverse runs by counting
 * differing pixels. The frames are rendered once per effect, then each pair of numbers is held
 * against a threshold, except the pairs in sharedEffects, which have to match exactly. The second
 * test leaves out effects drawn pixel by pixel.
 */
#include "transition_pictures.h"

#include "transitions/transition_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Small, and wider than high, so that turning it by a right angle shows.
const QSize pictureSize(80, 60);
// Frames closer than this share of their pixels count as the same effect.
constexpr double sameShare = 0.01;

// Two moments are kept because effects may agree at one of them and part at the other.
struct TSignature {
    QImage quarter;
    QImage half;
};

std::vector<TSignature> forwardSignatures()
{
    const QImage from = patternedPicture(pictureSize, 0);
    const QImage to = patternedPicture(pictureSize, 1);
    std::vector<TSignature> signatures;
    // The seed is left at its default for each effect, so random ones are not told apart merely by
    // different seeds.
    for (int style = 1; style <= TransitionEffectCount; ++style)
        signatures.push_back({frameOf(style, 0.25, from, to), frameOf(style, 0.5, from, to)});
    return signatures;
}

int pixelCount()
{
    return pictureSize.width() * pictureSize.height();
}

// Numbers whose stored texts repeat the same words draw the same effect.
struct TSharedEffect {
    // Has to be the smaller number, since pairs are looked up with the smaller one first.
    int first;
    int second;
};
constexpr TSharedEffect sharedEffects[] = {
    {18, 33}, // "Expand from bottom"
    {25, 34}, // "Expand in from top"
};

bool sharesItsEffect(int first, int second)
{
    for (const TSharedEffect& shared : sharedEffects)
        if (shared.first == first && shared.second == second)
            return true;
    return false;
}

TEST(TransitionDistinctness, EveryNumberIsAnEffectOfItsOwnButTheRepeatedNames)
{
    const std::vector<TSignature> signatures = forwardSignatures();
    // The share is taken over both frames: 0.01 * 2 * 4800 gives 96 of 9600 pixels.
    const int enough = static_cast<int>(sameShare * 2 * pixelCount());
    for (int first = 1; first <= TransitionEffectCount; ++first)
        for (int second = first + 1; second <= TransitionEffectCount; ++second) {
            // Effect numbers start at 1, the vector at 0.
            const TSignature& a = signatures[static_cast<std::size_t>(first - 1)];
            const TSignature& b = signatures[static_cast<std::size_t>(second - 1)];
            const int difference =
                differingPixels(a.quarter, b.quarter) + differingPixels(a.half, b.half);
            if (sharesItsEffect(first, second))
                EXPECT_EQ(difference, 0) << first << " and " << second << " share an effect";
            else
                EXPECT_GE(difference, enough)
                    << transitionName(first).toStdString() << " looks like "
                    << transitionName(second).toStdString();
        }
}

TEST(TransitionDistinctness, ShapesAndMovesRunTheOtherWayBackwards)
{
    const QImage from = patternedPicture(pictureSize, 0);
    const QImage to = patternedPicture(pictureSize, 1);
    // Only one frame per direction is compared here, so the threshold is 48 of 4800 pixels.
    const int enough = static_cast<int>(sameShare * pixelCount());
    for (int style = 1; style <= TransitionEffectCount; ++style) {
        if (transitionDrawing(transitionEntry(style).family) == TTransitionDrawing::PixelByPixel)
            continue;
        EXPECT_GE(differingPixels(frameOf(style, 0.5, from, to, false),
                                  frameOf(style, 0.5, from, to, true)),
                  enough)
            << transitionName(style).toStdString();
    }
}

} // namespace
