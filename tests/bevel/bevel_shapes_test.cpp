/*
 * Sets shape, pen, brush and fill style on a bevel, grabs the page it lies on and compares single
 * pixels with the expected colours. The circle and round rectangle are probed just inside and just
 * outside their edges, so a shift of one pixel fails. Hatches are compared as sets of inked pixels
 * in an 8 by 8 window, since their offset against the page is left open. The table of fill styles
 * alone works without painting and reads the brush style back.
 */
#include "bevel_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// These have full alpha, as do the pixels of the RGB32 image that the page returns, so whole
// values can be compared.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);

struct PixelCase {
    QPoint point;
    QRgb colour;
    const char* why;
};

void expectPixels(const QImage& image, std::initializer_list<PixelCase> cases, const char* what)
{
    for (const PixelCase& pixel : cases)
        EXPECT_EQ(image.pixel(pixel.point), pixel.colour)
            << what << " at " << pixel.point.x() << "," << pixel.point.y() << ": " << pixel.why;
}

TEST(BevelShapes, CircleIsCentredInAWideBevel)
{
    // The shorter side gives the diameter, 50, and the rest is split evenly: (100 - 50) / 2 = 25,
    // so the circle covers columns 25 to 74 and all rows from 0 to 49.
    TBevelPage page(QSize(100, 50));
    page.bevel->Shape = bsa_Circle;
    const QRgb outside = TBevelPage::pageColour;
    expectPixels(page.drawn(),
                 {
                     {{25, 24}, black, "leftmost column of a diameter of 50"},
                     {{74, 24}, black, "rightmost column"},
                     {{49, 0}, black, "top row"},
                     {{49, 49}, black, "bottom row"},
                     {{24, 24}, outside, "left of the circle"},
                     {{75, 24}, outside, "right of the circle"},
                     {{26, 2}, outside, "the square's corner"},
                     {{49, 24}, white, "inside: the brush"},
                     {{30, 24}, white, "inside near the left"},
                 },
                 "circle");
}

TEST(BevelShapes, WideOddPensStayInsideTheControl)
{
    // The outer edge must stay at columns 25 and 74 whatever the pen width, so the pen grows
    // inwards only. With width 5 it covers columns 25 to 29 on the left, and the brush starts at
    // column 30.
    for (const int width : {3, 5, 9}) {
        TBevelPage page(QSize(100, 50));
        page.bevel->Shape = bsa_Circle;
        page.bevel->Pen.Width = width;
        const QImage image = page.drawn();
        const QRgb outside = TBevelPage::pageColour;
        for (const PixelCase& pixel : {
                 PixelCase{{25, 24}, black, "outer left edge"},
                 PixelCase{{24, 24}, outside, "beyond it"},
                 PixelCase{{74, 24}, black, "outer right edge"},
                 PixelCase{{75, 24}, outside, "beyond it"},
                 PixelCase{{49, 0}, black, "top edge"},
                 PixelCase{{49, 49}, black, "bottom edge"},
                 PixelCase{{25 + width - 1, 24}, black, "inner left edge of the pen"},
                 PixelCase{{25 + width, 24}, white, "brush inside the pen"},
             })
            EXPECT_EQ(image.pixel(pixel.point), pixel.colour)
                << "width " << width << " at " << pixel.point.x() << "," << pixel.point.y() << ": "
                << pixel.why;
    }
}

TEST(BevelShapes, RoundRectFillsTheControlWithRoundedCorners)
{
    // Unlike the circle, this shape takes the whole control: its edges lie on columns 0 and 99 and
    // rows 0 and 49.
    TBevelPage page(QSize(100, 50));
    page.bevel->Shape = bsa_RoundRect;
    const QRgb outside = TBevelPage::pageColour;
    expectPixels(page.drawn(),
                 {
                     {{0, 24}, black, "left edge"},
                     {{99, 24}, black, "right edge"},
                     {{49, 0}, black, "top edge"},
                     {{49, 49}, black, "bottom edge"},
                     {{0, 0}, outside, "rounded corner"},
                     {{99, 49}, outside, "rounded corner"},
                     {{49, 24}, white, "brush"},
                     {{1, 24}, white, "brush next to the edge"},
                 },
                 "round rect");
}

TEST(BevelShapes, PenAndBrushColoursAreUsed)
{
    TBevelPage page(QSize(60, 60));
    page.bevel->Shape = bsa_RoundRect;
    page.bevel->Pen.Color = clBlue;
    page.bevel->Brush.Color = clYellow;
    const QImage image = page.drawn();
    // Column 0 lies on the outline halfway down, away from the rounded corners, so it shows the
    // pen; the centre shows the brush.
    EXPECT_EQ(image.pixel(0, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(30, 30), qRgb(255, 255, 0));
}

TEST(BevelShapes, FillStyleSetsTheBrushPattern)
{
    // Each hatch maps to the brush style of the same pattern, while all eight gradients leave the
    // brush solid.
    const std::pair<int, int> cases[] = {
        {fsSolid, bsSolid},
        {fsClear, bsClear},
        {fsBDiagonal, bsBDiagonal},
        {fsCross, bsCross},
        {fsDiagCross, bsDiagCross},
        {fsFDiagonal, bsFDiagonal},
        {fsHorizontal, bsHorizontal},
        {fsVertical, bsVertical},
        {fsGradientTopBottom, bsSolid},
        {fsGradientBottomTop, bsSolid},
        {fsGradientRightLeft, bsSolid},
        {fsGradientLeftRight, bsSolid},
        {fsGradientTopBottomMiddle, bsSolid},
        {fsGradientMiddleTopBottom, bsSolid},
        {fsGradientMiddleLeftRight, bsSolid},
        {fsGradientLeftRightMiddle, bsSolid},
    };
    for (const auto& [fillStyle, brushStyle] : cases) {
        TMBevel bevel;
        // The brush starts with a style other than the expected one, so a setter that leaves it
        // alone cannot pass: the vertical case starts horizontal, the others start vertical.
        bevel.Brush.Style = bsVertical == brushStyle ? bsHorizontal : bsVertical;
        bevel.setFillStyle(fillStyle);
        EXPECT_EQ(bevel.FillStyle, fillStyle);
        EXPECT_EQ(bevel.Brush.Style, brushStyle) << fillStyle;
    }
}

TEST(BevelShapes, ClearBrushShowsThePageInsideTheCircle)
{
    TBevelPage page(QSize(100, 50));
    page.bevel->Shape = bsa_Circle;
    page.bevel->setFillStyle(fsClear);
    const QImage image = page.drawn();
    // The page shows through the middle while the outline is still drawn, so clearing the fill
    // must not clear the pen.
    EXPECT_EQ(image.pixel(49, 24), TBevelPage::pageColour);
    EXPECT_EQ(image.pixel(25, 24), black);
}

// Lines of a hatch: pixels of the 8 x 8 tile that share a key.
using LineKey = std::function<int(int x, int y)>;

const LineKey rows = [](int, int y) { return y; };
const LineKey columns = [](int x, int) { return x; };
// Down to the right, "\"; the key is the same along each line.
const LineKey downward = [](int x, int y) { return (x - y + 8) % 8; };
// Up to the right, "/".
const LineKey upward = [](int x, int y) { return (x + y) % 8; };

// The pattern repeats after 8 pixels both ways, so a window of this size holds one full period
// wherever it is placed.
constexpr int tile = 8;

// The coordinates returned are relative to origin, from 0 to 7, which makes them comparable with
// the sets that lineUnion builds.
std::set<std::pair<int, int>> inkedPixels(const QImage& image, QPoint origin, QRgb ink)
{
    std::set<std::pair<int, int>> inked;
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x)
            if (image.pixel(origin + QPoint(x, y)) == ink)
                inked.insert({x, y});
    return inked;
}

// Takes one key for each family, matched by index, and collects the pixels lying on any of the
// chosen lines. Row 3 with column 5 gives 8 + 8 - 1 = 15 pixels, as the set keeps the crossing
// once.
std::set<std::pair<int, int>> lineUnion(const std::vector<LineKey>& families,
                                        const std::vector<int>& keys)
{
    std::set<std::pair<int, int>> pixels;
    for (std::size_t family = 0; family < families.size(); ++family)
        for (int y = 0; y < tile; ++y)
            for (int x = 0; x < tile; ++x)
                if (families[family](x, y) == keys[family])
                    pixels.insert({x, y});
    return pixels;
}

// Whether the inked pixels are exactly one line of each family.
bool isHatchOf(const std::set<std::pair<int, int>>& inked, const std::vector<LineKey>& families)
{
    // Tries every offset of the pattern: 8 for one family, 64 pairs for two. The families must
    // number one or two, because keys[0] is written unconditionally and no loop varies a third
    // key.
    std::vector<int> keys(families.size(), 0);
    for (int first = 0; first < tile; ++first) {
        keys[0] = first;
        if (families.size() == 1) {
            if (lineUnion(families, keys) == inked)
                return true;
            // With a single family there is no second key to vary.
            continue;
        }
        for (int second = 0; second < tile; ++second) {
            keys[1] = second;
            if (lineUnion(families, keys) == inked)
                return true;
        }
    }
    return false;
}

TEST(BevelShapes, HatchFillsDrawTheirLinesInTheBrushColourOverThePage)
{
    const std::pair<int, std::vector<LineKey>> cases[] = {
        {fsHorizontal, {rows}},    {fsVertical, {columns}}, {fsCross, {rows, columns}},
        {fsFDiagonal, {downward}}, {fsBDiagonal, {upward}}, {fsDiagCross, {downward, upward}},
    };
    for (const auto& [fillStyle, families] : cases) {
        TBevelPage page(QSize(100, 50));
        page.bevel->Shape = bsa_Circle;
        page.bevel->Brush.Color = clRed;
        page.bevel->setFillStyle(fillStyle);
        const QImage image = page.drawn();
        // The window covers columns 44 to 51 and rows 20 to 27, around the circle's centre and
        // clear of the black outline.
        const QPoint origin(44, 20); // well inside the circle
        for (int y = 0; y < tile; ++y)
            for (int x = 0; x < tile; ++x) {
                const QRgb colour = image.pixel(origin + QPoint(x, y));
                // A pixel between the lines must show the page and not the white of a default
                // brush; this also rules out blended colours, which the set comparison below would
                // miss.
                EXPECT_TRUE(colour == red || colour == TBevelPage::pageColour)
                    << "fill style " << fillStyle << " at " << x << "," << y;
            }
        // The match is exact, so a missing line, an extra line or a diagonal leaning the wrong way
        // fails for every offset.
        EXPECT_TRUE(isHatchOf(inkedPixels(image, origin, red), families)) << fillStyle;
    }
}

TEST(BevelShapes, CrossHatchOnABoxChangesNothing)
{
    // Both bevels keep their default shape. A box consists of lines in the two system colours, so
    // neither the red brush nor the hatch may alter a single pixel of the page.
    TBevelPage plain(QSize(50, 50));
    TBevelPage hatched(QSize(50, 50));
    hatched.bevel->Brush.Color = clRed;
    hatched.bevel->setFillStyle(fsCross);
    EXPECT_EQ(plain.drawn(), hatched.drawn());
}

} // namespace
