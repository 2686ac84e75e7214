/*
 * Feeds the bevel control sizes and property values outside the sensible range and checks that it
 * neither fails nor paints stray colours. Each case builds a fresh TBevelPage, sets the bevel's
 * properties and reads the result back as an image. That image is either searched for unexpected
 * colours or compared with the one from a control with ordinary values.
 */
#include "bevel_page.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Stops at the first pixel whose colour is not in the list. An image without pixels passes, so a
// test that depends on the content has to check the size as well.
bool usesOnly(const QImage& image, std::initializer_list<QRgb> colours)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end())
                return false;
    return true;
}

TEST(BevelBadValues, TinyControlsDrawOnlyTheirOwnColours)
{
    const QSize sizes[] = {{1, 1}, {2, 2}, {1, 50}, {50, 1}, {3, 2}};
    for (const QSize size : sizes) {
        // Counts through the shape values, so these must stay consecutive from bsa_Box to
        // bsa_RoundRect.
        for (int shape = bsa_Box; shape <= bsa_RoundRect; ++shape) {
            TBevelPage page(size);
            page.bevel->Shape = shape;
            const QImage image = page.drawn();
            ASSERT_EQ(image.size(), size);
            EXPECT_TRUE(usesOnly(image, {TBevelPage::pageColour, highlightColour(), shadowColour(),
                                         qRgb(0, 0, 0), qRgb(255, 255, 255)}))
                << "shape " << shape << " on " << size.width() << "x" << size.height();
        }
    }
}

TEST(BevelBadValues, ZeroSizeBevelPaintsWithoutHarm)
{
    for (int fillStyle : {fsSolid, fsCross, fsGradientMiddleLeftRight}) {
        for (int shape = bsa_Box; shape <= bsa_RoundRect; ++shape) {
            TBevelPage page(QSize(0, 0));
            page.bevel->Shape = shape;
            page.bevel->setFillStyle(fillStyle);
            // A bevel without area has no picture of its own, so the whole page is taken and two
            // of its pixels must still show the page colour.
            const QImage whole = page.page.grab().toImage();
            EXPECT_EQ(whole.pixel(0, 0), TBevelPage::pageColour) << shape;
            EXPECT_EQ(whole.pixel(5, 5), TBevelPage::pageColour) << shape;
        }
    }
}

TEST(BevelBadValues, PenTooWideForTheControlDrawsNoShape)
{
    // 51 is one more than the control's 50; INT_MAX would expose arithmetic on the width that
    // overflows.
    for (const int width : {51, 1000, INT_MAX}) {
        for (const int shape : {bsa_Circle, bsa_RoundRect}) {
            TBevelPage page(QSize(50, 50));
            page.bevel->Shape = shape;
            page.bevel->Pen.Width = width;
            EXPECT_TRUE(usesOnly(page.drawn(), {TBevelPage::pageColour})) << width;
        }
    }
}

TEST(BevelBadValues, NegativePenWidthDrawsLikeTheDefaultPen)
{
    for (const int shape : {bsa_Circle, bsa_RoundRect, bsa_Box}) {
        TBevelPage normal(QSize(60, 40));
        TBevelPage negative(QSize(60, 40));
        normal.bevel->Shape = shape;
        negative.bevel->Shape = shape;
        // Must act as if the width had never been set, so the whole image is compared with that of
        // an untouched pen.
        negative.bevel->Pen.Width = -7;
        EXPECT_EQ(normal.drawn(), negative.drawn()) << shape;
    }
}

TEST(BevelBadValues, ValuesOutsideTheirListsFallBackQuietly)
{
    TBevelPage unknownShape(QSize(40, 40));
    unknownShape.bevel->Shape = 99;
    EXPECT_TRUE(usesOnly(unknownShape.drawn(), {TBevelPage::pageColour}));

    // An unknown style draws as lowered, the default; unknown pen and brush
    // styles draw solid, an unknown pen mode copies.
    TBevelPage lowered(QSize(40, 40));
    TBevelPage oddStyle(QSize(40, 40));
    oddStyle.bevel->Style = -3;
    EXPECT_EQ(lowered.drawn(), oddStyle.drawn());

    TBevelPage plainCircle(QSize(40, 40));
    TBevelPage oddCircle(QSize(40, 40));
    plainCircle.bevel->Shape = bsa_Circle;
    oddCircle.bevel->Shape = bsa_Circle;
    // The three bad values are set together; the result must still match the untouched circle
    // pixel for pixel.
    oddCircle.bevel->Pen.Style = 42;
    oddCircle.bevel->Pen.Mode = 77;
    oddCircle.bevel->Brush.Style = -1;
    EXPECT_EQ(plainCircle.drawn(), oddCircle.drawn());

    TBevelPage oddFill(QSize(40, 40));
    oddFill.bevel->Shape = bsa_Circle;
    oddFill.bevel->setFillStyle(1000);
    // An unknown fill style has to end as a solid brush, not as a gradient or a hatch.
    EXPECT_EQ(oddFill.bevel->Brush.Style, bsSolid);
    EXPECT_EQ(plainCircle.drawn(), oddFill.drawn());
}

} // namespace
