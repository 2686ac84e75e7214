/*
 * Checks the gradient fill both through the bevel control and by calling paintGradient directly.
 * For the control, each gradient fill style must give the same image as the matching gradient code
 * painted straight onto a canvas, whatever shape is set. The direct tests cover an area inside a
 * larger image, codes outside the table and empty areas.
 */
#include "bevel_page.h"

#include "effecttext/gradient_fill.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

QImage gradientImage(QSize size, int code)
{
    QImage image(size, QImage::Format_RGB32);
    // Black is neither end of the gradient, so a pixel that was missed stays recognisable.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintGradient(painter, QRect(QPoint(0, 0), size), Qt::white, Qt::blue, code);
    return image;
}

struct StartEdgeCase {
    int fillStyle;
    int code;
    QPoint startColourAt; // where band 0, in StartColor, lies
};

TEST(BevelGradient, GradientStylesPaintTheSharedGradientOverTheWholeControl)
{
    // One band is exactly one row high and two columns wide.
    const QSize size(510, 255);
    // Codes 6 and 7 start beside the middle: row 128, just below the middle row 127 of 0..254, and
    // column 254, the left one of the two middle columns of 0..509.
    const StartEdgeCase cases[] = {
        {fsGradientTopBottom, 1, {100, 0}},         {fsGradientBottomTop, 2, {100, 254}},
        {fsGradientRightLeft, 3, {509, 100}},       {fsGradientLeftRight, 4, {0, 100}},
        {fsGradientTopBottomMiddle, 5, {100, 254}}, {fsGradientMiddleTopBottom, 6, {100, 128}},
        {fsGradientMiddleLeftRight, 7, {254, 100}}, {fsGradientLeftRightMiddle, 8, {509, 100}},
    };
    for (const StartEdgeCase& gradient : cases) {
        for (const int shape : {bsa_Circle, bsa_Box, bsa_Spacer}) {
            TBevelPage page(size);
            page.bevel->Shape = shape;
            page.bevel->StartColor = clWhite;
            page.bevel->EndColor = clBlue;
            page.bevel->setFillStyle(gradient.fillStyle);
            const QImage drawn = page.drawn();
            EXPECT_EQ(drawn, gradientImage(size, gradient.code))
                << "fill style " << gradient.fillStyle << " shape " << shape;
            // A fixed expectation besides the comparison above, which would still hold if both
            // images ran the wrong way.
            EXPECT_EQ(drawn.pixel(gradient.startColourAt), white) << gradient.fillStyle;
        }
    }
}

TEST(BevelGradient, CircleUnderAGradientIsCovered)
{
    TBevelPage page(QSize(100, 50));
    page.bevel->Shape = bsa_Circle;
    // With equal start and end colours every band is red, so any other colour must come from the
    // circle.
    page.bevel->StartColor = clRed;
    page.bevel->EndColor = clRed;
    page.bevel->setFillStyle(fsGradientLeftRight);
    const QImage image = page.drawn();
    for (const QPoint point : {QPoint(0, 0), QPoint(25, 24), QPoint(49, 24), QPoint(99, 49)})
        EXPECT_EQ(image.pixel(point), qRgb(255, 0, 0));
}

TEST(GradientFill, StaysInsideItsAreaAndStartsAtItsEdges)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Covers columns 10..109 and rows 20..69; the outside points below each lie one pixel beyond
    // one edge.
    const QRect area(10, 20, 100, 50);
    {
        QPainter painter(&image);
        paintGradient(painter, area, Qt::white, Qt::blue, 1);
    }
    const QImage alone = gradientImage(area.size(), 1);
    // Equal to the same gradient painted at the origin, so the bands are counted from the area's
    // edges and not from the image's.
    EXPECT_EQ(image.copy(area), alone);
    for (const QPoint outside : {QPoint(9, 30), QPoint(110, 30), QPoint(50, 19), QPoint(50, 70)})
        EXPECT_EQ(image.pixel(outside), black) << outside.x() << "," << outside.y();
}

TEST(GradientFill, CodesOutsideTheTableFillWithTheStartColour)
{
    // The table holds codes 1 to 8. A gradient would have changed colour by the last pixel, so
    // white in both corners means a plain fill.
    for (const int code : {0, 9, -1}) {
        const QImage image = gradientImage(QSize(30, 20), code);
        EXPECT_EQ(image.pixel(0, 0), white) << code;
        EXPECT_EQ(image.pixel(29, 19), white) << code;
    }
}

TEST(GradientFill, EmptyAreaPaintsNothing)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // No width, no height, and both negative.
    for (const QRect empty : {QRect(5, 5, 0, 10), QRect(5, 5, 10, 0), QRect(5, 5, -4, -4)})
        paintGradient(painter, empty, Qt::white, Qt::blue, 4);
    // Painting has to be finished before the pixels are read.
    painter.end();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(image.pixel(x, y), black) << x << "," << y;
}

} // namespace
