/*
 * Checks how a page background is painted by rendering small images and reading single pixels
 * back. Each test fills a TBackgroundSettings, through gradient() or withPicture() or by hand,
 * passes it with a client size to paintPageBackground and compares chosen points with computed
 * colours. The gradient tests run from white to blue, where red and green alone change, so a
 * pixel's colour tells which band it belongs to. The picture tests use one odd pixel to show where
 * the picture landed. Style names are matched exactly, and an unknown one falls back to the plain
 * back colour.
 */
#include "player/page_background.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

constexpr QSize clientSize(400, 300);
const QRgb white = qRgb(255, 255, 255);

// Band i of a white-to-blue gradient loses i of red and green.
QRgb whiteToBlue(int step)
{
    // Step 0 is white and step 254 is (1, 1, 255), one short of pure blue. Steps above 255 would
    // make the channels negative.
    return qRgb(255 - step, 255 - step, 255);
}

// Sets no picture, so the gradient or the plain back colour is all that can appear.
TBackgroundSettings gradient(const char* style)
{
    TBackgroundSettings settings;
    settings.BackColor = clWhite;
    settings.GradualColor = clBlue;
    settings.GradualStyle = QString::fromLatin1(style);
    return settings;
}

// Shared by the gradient and the picture tables. `why` is only printed on failure, to say what the
// point stands for.
struct PixelCase {
    const char* style;
    QPoint point;
    QRgb colour;
    const char* why;
};

// A plain gradient moves one step per band: row 299 of 300 lies in band 299 * 255 / 300 = 254. The
// styles that start in the middle fit the whole range into each half, so they move two steps per
// band and the second half counts from band 128. Band 127 is thus 2 * 127 = 254 steps from white,
// and band 254 is 2 * (254 - 128) = 252.
TEST(PageBackground, GradientBandsLieWhereTheirCodeSays)
{
    // 400 x 300: a band is 300 / 255 rows high or 400 / 255 columns wide.
    const PixelCase cases[] = {
        {"TopBottom", {200, 0}, white, "band 0 at the top"},
        {"TopBottom", {200, 299}, whiteToBlue(254), "band 255 lies below the bottom edge"},
        {"BottomTop", {200, 299}, white, "band 0 at the bottom"},
        {"BottomTop", {200, 0}, whiteToBlue(254), "band 254 at the top"},
        {"RightLeft", {399, 150}, white, "band 0 at the right"},
        {"RightLeft", {0, 150}, whiteToBlue(254), "band 254 at the left"},
        {"LeftRight", {0, 150}, white, "band 0 at the left"},
        {"LeftRight", {399, 150}, whiteToBlue(254), "band 254 at the right"},
        {"TopBottomMiddle", {200, 0}, white, "top edge"},
        {"TopBottomMiddle", {200, 299}, white, "bottom edge"},
        {"TopBottomMiddle", {200, 149}, whiteToBlue(254), "middle, rows 149 and 150"},
        {"TopBottomMiddle", {200, 150}, whiteToBlue(254), "middle, rows 149 and 150"},
        {"TopBottomMiddle", {200, 148}, whiteToBlue(252), "above the middle"},
        {"MiddleTopBottom", {200, 149}, white, "band 0 above the middle"},
        {"MiddleTopBottom", {200, 151}, white, "band 128 below the middle"},
        {"MiddleTopBottom", {200, 0}, whiteToBlue(254), "band 127 at the top"},
        {"MiddleTopBottom", {200, 299}, whiteToBlue(252), "band 254 at the bottom"},
        {"MiddleLeftRight", {198, 150}, white, "band 0 left of the middle"},
        {"MiddleLeftRight", {200, 150}, white, "band 128 right of the middle"},
        {"MiddleLeftRight", {0, 150}, whiteToBlue(252), "band 126 at the left"},
        {"MiddleLeftRight", {399, 150}, whiteToBlue(254), "band 255 at the right"},
        {"LeftRightMiddle", {0, 150}, white, "left edge"},
        {"LeftRightMiddle", {399, 150}, white, "right edge"},
        {"LeftRightMiddle", {199, 150}, whiteToBlue(254), "middle, columns 199 and 200"},
        {"LeftRightMiddle", {200, 150}, whiteToBlue(254), "middle, columns 199 and 200"},
    };
    for (const PixelCase& pixel : cases) {
        const QImage image = paintPageBackground(clientSize, gradient(pixel.style));
        // Checked first, because a point outside the image has no meaningful colour to compare.
        ASSERT_EQ(image.size(), clientSize);
        EXPECT_EQ(image.pixel(pixel.point), pixel.colour)
            << pixel.style << " at " << pixel.point.x() << "," << pixel.point.y() << ": "
            << pixel.why;
    }
}

TEST(PageBackground, StripsSpanTheOtherDimension)
{
    const QImage rows = paintPageBackground(clientSize, gradient("TopBottom"));
    const QImage columns = paintPageBackground(clientSize, gradient("LeftRight"));
    // Reads the first, a middle and the last column of the bottom row; a strip that stopped short
    // of the right edge would show at 399.
    for (int x : {0, 123, 399})
        EXPECT_EQ(rows.pixel(x, 299), whiteToBlue(254)) << x;
    // The same for the rows of the last column, where strips run from top to bottom.
    for (int y : {0, 77, 299})
        EXPECT_EQ(columns.pixel(399, y), whiteToBlue(254)) << y;
}

TEST(PageBackground, AnyOtherStylePaintsSolidBackColor)
{
    // The last two differ from a real style only by case and by a trailing space, so the name is
    // neither case-folded nor trimmed.
    for (const char* style : {"", "Diagonal", "topbottom", "TopBottom "}) {
        const QImage image = paintPageBackground(clientSize, gradient(style));
        for (QPoint point : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299)})
            EXPECT_EQ(image.pixel(point), white) << '"' << style << '"';
    }
}

// Code 0 stands for no gradient and covers the empty name, unknown names and a wrong case alike.
TEST(PageBackground, GradientCodesFollowTheStyleNamesExactly)
{
    const std::pair<const char*, int> cases[] = {
        {"TopBottom", 1},       {"BottomTop", 2},
        {"RightLeft", 3},       {"LeftRight", 4},
        {"TopBottomMiddle", 5}, {"MiddleTopBottom", 6},
        {"MiddleLeftRight", 7}, {"LeftRightMiddle", 8},
        {"leftright", 0},       {"", 0},
        {"Radial", 0},
    };
    for (const auto& [style, code] : cases)
        EXPECT_EQ(gradientCode(QString::fromLatin1(style)), code) << style;
}

TEST(PageBackground, SystemColoursAreDrawnInThePaletteColour)
{
    TBackgroundSettings solid;
    solid.BackColor = clBtnFace;
    // A system colour depends on the palette in use, so the expected value comes from toQColor and
    // not from a fixed number.
    const QRgb buttonFace = toQColor(clBtnFace).rgb();
    EXPECT_EQ(paintPageBackground(clientSize, solid).pixel(10, 10), buttonFace);

    // Copies the solid settings, so the ramp starts at the button face and row 0 must equal the
    // solid colour exactly.
    TBackgroundSettings ramp = solid;
    ramp.GradualStyle = QStringLiteral("TopBottom");
    ramp.GradualColor = clHighlight;
    const QImage image = paintPageBackground(clientSize, ramp);
    EXPECT_EQ(image.pixel(10, 0), buttonFace);
    const QColor highlight = toQColor(clHighlight);
    const QColor bottom = image.pixelColor(10, 299);
    // One band short of the end colour: within a step of it on every channel.
    EXPECT_NEAR(bottom.red(), highlight.red(), 1);
    EXPECT_NEAR(bottom.green(), highlight.green(), 1);
    EXPECT_NEAR(bottom.blue(), highlight.blue(), 1);
}

TEST(PageBackground, EmptyClientAreaGivesNoImage)
{
    // One zero dimension is enough for a null image, even though the height is valid and a
    // gradient is set.
    EXPECT_TRUE(paintPageBackground(QSize(0, 300), gradient("TopBottom")).isNull());
}

// A 10 x 8 red picture whose top-left pixel is green, over a black client
// area of 45 x 30.
constexpr QSize pictureClient(45, 30);
// The picture would otherwise be one flat colour, and a shifted or repeated copy could not be told
// from the right one.
const QRgb marker = qRgb(0, 255, 0);
const QRgb fill = qRgb(255, 0, 0);
const QRgb black = qRgb(0, 0, 0);

TBackgroundSettings withPicture(const char* style)
{
    TBackgroundSettings settings;
    // Black occurs nowhere in the picture, so a black pixel means the picture does not reach that
    // point.
    settings.BackColor = clBlack;
    settings.BackImageStyle = QString::fromLatin1(style);
    settings.picture = QImage(10, 8, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled first; the marker has to follow, as
    // fill() would overwrite it.
    settings.picture.fill(fill);
    settings.picture.setPixel(0, 0, marker);
    return settings;
}

// Centred, the picture starts at 35 / 2 = 17 and 22 / 2 = 11, rounded down, and so covers columns
// 17 to 26 and rows 11 to 18. Tiles repeat every 10 columns and 8 rows, which leaves the last one,
// at (40, 24), only 5 columns and 6 rows. Stretching makes the marker 45 / 10 = 4.5 wide and 30 /
// 8 = 3.75 high; the points (3, 2) and (5, 4) lie on either side of its blurred or rounded edge.
TEST(PageBackground, PictureIsLaidOutByItsStyle)
{
    const PixelCase cases[] = {
        {"Normal", {0, 0}, marker, "top-left corner"},
        {"Normal", {9, 7}, fill, "last pixel of the picture"},
        {"Normal", {10, 0}, black, "right of the picture"},
        {"Normal", {0, 8}, black, "below the picture"},
        {"Center", {17, 11}, marker, "((45 - 10) div 2, (30 - 8) div 2)"},
        {"Center", {16, 11}, black, "left of the picture"},
        {"Center", {17, 10}, black, "above the picture"},
        {"Center", {26, 18}, fill, "last pixel of the picture"},
        {"Center", {27, 18}, black, "right of the picture"},
        {"Tile", {0, 0}, marker, "first tile"},
        {"Tile", {10, 0}, marker, "second tile across"},
        {"Tile", {40, 24}, marker, "last tile, cut by the edges"},
        {"Tile", {0, 8}, marker, "second tile down"},
        {"Tile", {44, 29}, fill, "inside the last tile"},
        {"Stretch", {0, 0}, marker, "stretched marker"},
        {"Stretch", {3, 2}, marker, "stretched marker, 4.5 x 3.75 pixels"},
        {"Stretch", {5, 4}, fill, "past the stretched marker"},
        {"Stretch", {44, 29}, fill, "bottom-right corner covered"},
        {"Centre", {17, 11}, black, "an unknown style draws nothing"},
        {"normal", {0, 0}, black, "styles are compared exactly"},
    };
    for (const PixelCase& pixel : cases) {
        const QImage image = paintPageBackground(pictureClient, withPicture(pixel.style));
        EXPECT_EQ(image.pixel(pixel.point), pixel.colour)
            << pixel.style << " at " << pixel.point.x() << "," << pixel.point.y() << ": "
            << pixel.why;
    }
}

TEST(PageBackground, PictureIsDrawnOverTheGradient)
{
    TBackgroundSettings settings = withPicture("Normal");
    settings.BackColor = clWhite;
    settings.GradualColor = clBlue;
    settings.GradualStyle = QStringLiteral("LeftRight");
    // The client size of the gradient tests, so column 0 is band 0 and column 399 is band 254 here
    // too.
    const QImage image = paintPageBackground(QSize(400, 300), settings);
    EXPECT_EQ(image.pixel(0, 0), marker);
    // The first row below the 8-row picture: the gradient, not the picture, must show from here
    // on.
    EXPECT_EQ(image.pixel(0, 8), white);
    EXPECT_EQ(image.pixel(399, 0), whiteToBlue(254));
}

} // namespace
