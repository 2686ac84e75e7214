/*
 * Checks the rules a transition effect has to keep, whatever it looks like. The EveryTransition
 * tests run once per effect number and render frames from two pictures through frameOf, looking at
 * the ends, the colours in between and the size. The family of an effect decides which colour rule
 * applies to it. The TransitionFrames tests then cover numbers out of range, the output format and
 * the geometry of effect 1.
 */
#include "transition_pictures.h"

#include "transitions/transition_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

const QSize pictureSize(64, 48);
// The lowest channel of the two colours is 10 and the highest 230; the blend check uses these as
// literals, so they have to change together.
const QColor fromColour(200, 40, 10);
const QColor toColour(20, 90, 230);

class EveryTransition : public ::testing::TestWithParam<int> {
protected:
    int style() const { return GetParam(); }
    const TTransitionEntry& entry() const { return transitionEntry(style()); }
};

TEST_P(EveryTransition, StartsWithTheOldPictureAndEndsWithTheNewOne)
{
    // Patterned pictures make a leftover shift or stretch visible, which plain colours would hide.
    const QImage from = patternedPicture(pictureSize, 0);
    const QImage to = patternedPicture(pictureSize, 1);
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "forward");
        // Progress beyond either end counts as that end.
        for (const double start : {0.0, -0.5})
            EXPECT_EQ(frameOf(style(), start, from, to, reverse), from) << "progress " << start;
        for (const double end : {1.0, 1.5})
            EXPECT_EQ(frameOf(style(), end, from, to, reverse), to) << "progress " << end;
    }
}

// Between the ends, an effect that does not mix colours shows every pixel
// from one of the two pictures, and both of them half way.
TEST_P(EveryTransition, MidFramesShowOnlyPixelsOfBothPicturesOrTheirMixture)
{
    const QImage from = solidPicture(pictureSize, fromColour);
    const QImage to = solidPicture(pictureSize, toColour);
    const QRgb fromPixel = from.pixel(0, 0);
    const QRgb toPixel = to.pixel(0, 0);
    for (const double progress : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(progress);
        const QImage frame = frameOf(style(), progress, from, to);
        ASSERT_EQ(frame.size(), pictureSize);
        std::set<QRgb> colours;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                colours.insert(frame.pixel(x, y));
        if (!transitionBlends(entry().family)) {
            for (const QRgb colour : colours)
                EXPECT_TRUE(colour == fromPixel || colour == toPixel)
                    << "foreign colour " << std::hex << colour;
            // At 0.25 and 0.75 a frame of one colour is accepted; only half way must both pictures
            // be in it.
            if (progress == 0.5) {
                EXPECT_EQ(colours.size(), 2U) << "half way shows both pictures";
            }
            continue;
        }
        // A blend stays within the colours it mixes and shows neither picture alone.
        EXPECT_FALSE(colours.size() == 1 && (colours.count(fromPixel) || colours.count(toPixel)));
        // An even mix of the red channels 200 and 20 is 110, for example; a sum that overflows or
        // a wrong weight can leave the range.
        for (const QRgb colour : colours)
            for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)}) {
                EXPECT_GE(channel, 10) << std::hex << colour;
                EXPECT_LE(channel, 230) << std::hex << colour;
            }
    }
}

TEST_P(EveryTransition, StretchesANewPictureOfAnotherSizeToTheOldOne)
{
    const QImage from = solidPicture(pictureSize, fromColour);
    // 30 by 70 is narrower and taller than 64 by 48, so the new picture has to grow one way and
    // shrink the other to fill the frame.
    const QImage to = solidPicture(QSize(30, 70), toColour);
    const QImage middle = frameOf(style(), 0.5, from, to);
    EXPECT_EQ(middle.size(), pictureSize);
    EXPECT_EQ(frameOf(style(), 1.0, from, to), solidPicture(pictureSize, toColour));
}

// Range leaves out its end, so the + 1 brings in the last effect.
INSTANTIATE_TEST_SUITE_P(AllNumbers, EveryTransition,
                         ::testing::Range(1, TransitionEffectCount + 1));

TEST(TransitionFrames, NumbersOutOfRangeDrawTheFirstEffect)
{
    const QImage from = patternedPicture(pictureSize, 0);
    const QImage to = patternedPicture(pictureSize, 1);
    const QImage first = frameOf(1, 0.4, from, to);
    for (const int style : {0, -3, TransitionEffectCount + 1, 1000})
        EXPECT_EQ(frameOf(style, 0.4, from, to), first) << style;
    // Two effects do differ at 0.4, without which the equalities above would prove little.
    EXPECT_NE(frameOf(2, 0.4, from, to), first);
}

TEST(TransitionFrames, ComeOutPremultipliedWhateverTheInputFormat)
{
    const QImage from = patternedPicture(pictureSize, 0).convertToFormat(QImage::Format_RGB32);
    const QImage to = patternedPicture(pictureSize, 1).convertToFormat(QImage::Format_RGB888);
    // Progress 0.0 and 1.0 are included because handing back an input picture unchanged would show
    // there as a wrong format.
    for (const int style : {1, 72, 103, 169})
        for (const double progress : {0.0, 0.5, 1.0})
            EXPECT_EQ(frameOf(style, progress, from, to).format(),
                      QImage::Format_ARGB32_Premultiplied)
                << style << " at " << progress;
}

// The column of `picture`'s row `y` that holds `colour`, or -1.
int columnOf(const QImage& picture, int y, QRgb colour)
{
    // At width 64 red rises by 3 or 4 per column, so a row of patternedPicture holds each colour
    // only once.
    for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) == colour)
            return x;
    return -1;
}

TEST(TransitionFrames, ExpandFromRightStretchesTheNewPictureInFromTheRightEdge)
{
    const QImage from = solidPicture(pictureSize, fromColour);
    const QImage to = patternedPicture(pictureSize, 1);
    const QImage frame = frameOf(1, 0.25, from, to);
    const int width = pictureSize.width();
    const int row = 10;
    // The last quarter of the width holds all of the new picture, squeezed.
    EXPECT_EQ(frame.pixel(width * 3 / 4 - 1, row), from.pixel(0, 0));
    // 64 columns squeezed into 16 leave four source columns for each one shown: column 48 has to
    // come from source columns 0 to 3, column 63 from 60 to 63.
    EXPECT_LT(columnOf(to, row, frame.pixel(width * 3 / 4, row)), 4);
    EXPECT_GE(columnOf(to, row, frame.pixel(width - 1, row)), width - 4);
    // Backwards, the old picture is squeezed out into the right edge instead.
    const QImage back = frameOf(1, 0.25, from, to, true);
    // Column 15 shows the new picture at its own place, not stretched; the old one starts at
    // column 16.
    EXPECT_EQ(back.pixel(width / 4 - 1, row), to.pixel(width / 4 - 1, row));
    EXPECT_EQ(back.pixel(width / 4, row), from.pixel(0, 0));
}

} // namespace
