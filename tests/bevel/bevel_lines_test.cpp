#include "bevel_page.h"

#include <gtest/gtest.h>

namespace {

// Which of the two 3-D colours a pixel shows, or the page behind.
enum class Ink { first, second, page };

QRgb expectedColour(Ink ink, int style)
{
    const bool raised = style == bsy_Raised;
    switch (ink) {
    case Ink::first:
        return raised ? highlightColour() : shadowColour();
    case Ink::second:
        return raised ? shadowColour() : highlightColour();
    case Ink::page:
        break;
    }
    return TBevelPage::pageColour;
}

struct InkCase {
    int shape;
    QSize size;
    QPoint point;
    Ink ink;
};

TEST(BevelLines, TheTwoSystemColoursDiffer)
{
    // Every other test of this file tells the colours apart.
    EXPECT_NE(highlightColour(), shadowColour());
    EXPECT_NE(highlightColour(), TBevelPage::pageColour);
    EXPECT_NE(shadowColour(), TBevelPage::pageColour);
}

TEST(BevelLines, EachShapeDrawsItsLinesInTheColoursOfItsStyle)
{
    const QSize square(50, 50);
    const QSize wide(50, 30);
    const InkCase cases[] = {
        // Box: top and left in the first colour, right and bottom in the second,
        // each polyline stopping one pixel short of its end.
        {bsa_Box, square, {0, 0}, Ink::first},
        {bsa_Box, square, {0, 25}, Ink::first},
        {bsa_Box, square, {25, 0}, Ink::first},
        {bsa_Box, square, {0, 49}, Ink::first},
        {bsa_Box, square, {48, 0}, Ink::first},
        {bsa_Box, square, {49, 0}, Ink::second},
        {bsa_Box, square, {49, 25}, Ink::second},
        {bsa_Box, square, {25, 49}, Ink::second},
        {bsa_Box, square, {49, 49}, Ink::second},
        {bsa_Box, square, {1, 49}, Ink::second},
        {bsa_Box, square, {1, 1}, Ink::page},
        {bsa_Box, square, {48, 48}, Ink::page},
        // Frame: an inner frame all in the second colour one pixel down and
        // right, under an outer frame all in the first colour.
        {bsa_Frame, square, {0, 0}, Ink::first},
        {bsa_Frame, square, {0, 25}, Ink::first},
        {bsa_Frame, square, {25, 0}, Ink::first},
        {bsa_Frame, square, {48, 25}, Ink::first},
        {bsa_Frame, square, {25, 48}, Ink::first},
        {bsa_Frame, square, {48, 48}, Ink::first},
        {bsa_Frame, square, {48, 1}, Ink::first},
        {bsa_Frame, square, {1, 1}, Ink::second},
        {bsa_Frame, square, {1, 25}, Ink::second},
        {bsa_Frame, square, {25, 1}, Ink::second},
        {bsa_Frame, square, {49, 25}, Ink::second},
        {bsa_Frame, square, {25, 49}, Ink::second},
        {bsa_Frame, square, {49, 49}, Ink::second},
        {bsa_Frame, square, {49, 0}, Ink::page},
        {bsa_Frame, square, {0, 49}, Ink::page},
        {bsa_Frame, square, {2, 2}, Ink::page},
        // Single lines: the first colour outside, the second one pixel in,
        // from edge to edge.
        {bsa_TopLine, wide, {0, 0}, Ink::first},
        {bsa_TopLine, wide, {49, 0}, Ink::first},
        {bsa_TopLine, wide, {0, 1}, Ink::second},
        {bsa_TopLine, wide, {49, 1}, Ink::second},
        {bsa_TopLine, wide, {25, 2}, Ink::page},
        {bsa_BottomLine, wide, {0, 28}, Ink::first},
        {bsa_BottomLine, wide, {49, 28}, Ink::first},
        {bsa_BottomLine, wide, {0, 29}, Ink::second},
        {bsa_BottomLine, wide, {49, 29}, Ink::second},
        {bsa_BottomLine, wide, {25, 27}, Ink::page},
        {bsa_LeftLine, wide, {0, 0}, Ink::first},
        {bsa_LeftLine, wide, {0, 29}, Ink::first},
        {bsa_LeftLine, wide, {1, 0}, Ink::second},
        {bsa_LeftLine, wide, {1, 29}, Ink::second},
        {bsa_LeftLine, wide, {2, 15}, Ink::page},
        {bsa_RightLine, wide, {48, 0}, Ink::first},
        {bsa_RightLine, wide, {48, 29}, Ink::first},
        {bsa_RightLine, wide, {49, 0}, Ink::second},
        {bsa_RightLine, wide, {49, 29}, Ink::second},
        {bsa_RightLine, wide, {47, 15}, Ink::page},
    };
    for (const int style : {bsy_Lowered, bsy_Raised}) {
        for (const InkCase& pixel : cases) {
            TBevelPage page(pixel.size);
            page.bevel->Shape = pixel.shape;
            page.bevel->Style = style;
            EXPECT_EQ(page.drawn().pixel(pixel.point), expectedColour(pixel.ink, style))
                << "shape " << pixel.shape << " style " << style << " at " << pixel.point.x() << ","
                << pixel.point.y();
        }
    }
}

bool showsOnlyThePage(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != TBevelPage::pageColour)
                return false;
    return true;
}

TEST(BevelLines, SpacerAndClearPenDrawNothing)
{
    TBevelPage spacer(QSize(50, 50));
    spacer.bevel->Shape = bsa_Spacer;
    EXPECT_TRUE(showsOnlyThePage(spacer.drawn()));

    for (const int shape : {bsa_Box, bsa_Frame, bsa_TopLine, bsa_RightLine}) {
        TBevelPage page(QSize(50, 50));
        page.bevel->Shape = shape;
        page.bevel->Pen.Style = psClear;
        EXPECT_TRUE(showsOnlyThePage(page.drawn())) << shape;
    }
}

TEST(BevelLines, PenModeCombinesTheLinesWithThePage)
{
    // Inverting leaves each edge pixel the inverse of the page behind it.
    TBevelPage page(QSize(50, 50));
    page.bevel->Pen.Mode = pmNot;
    const QRgb inverted = 0xff000000 | (~TBevelPage::pageColour & 0x00ffffff);
    const QImage image = page.drawn();
    EXPECT_EQ(image.pixel(0, 25), inverted);
    EXPECT_EQ(image.pixel(49, 25), inverted);
    EXPECT_EQ(image.pixel(25, 25), TBevelPage::pageColour);
}

} // namespace
