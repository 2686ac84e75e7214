/*
 * Paints balloons into an in-memory image and checks single pixels, so no window is needed.
 * balloon() fills a canvas of the size balloonSize gives with a background colour and lets
 * paintBalloon draw on it with the colours from look(). Each direction has a list of sample
 * points, made of the points shared by its up or down pair plus those of its own tail. The text
 * tests find the drawn letters by their colour, or measure text with hintTextSize.
 */
#include "controls/balloon_painter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four clearly different colours, so a sampled pixel tells which part was drawn there. The last
// three must match the colours set in look(), or the shape tests fail.
const QRgb under = qRgb(0, 128, 0);
const QRgb fill = qRgb(255, 255, 0);
const QRgb border = qRgb(255, 0, 0);
const QRgb shadow = qRgb(128, 0, 128);

const QSize hint(100, 30);

TBalloonLook look()
{
    TBalloonLook l;
    l.color = clYellow;
    l.borderColor = clRed;
    l.shadowColor = clPurple;
    // textPixels() finds the text by this blue; no other part of the balloon may use a similar
    // colour.
    l.font.Color = clBlue;
    return l;
}

// A balloon painted over a green capture; 116 × 50 for up, 116 × 59 for down.
QImage balloon(THintDirection direction, const QString& text = {})
{
    QImage canvas(balloonSize(hint, direction), QImage::Format_RGB32);
    // Has to come before painting: the green must show through at the rounded corners, in the gaps
    // of the shadow and beside the tail.
    canvas.fill(under);
    paintBalloon(canvas, direction, look(), text);
    return canvas;
}

struct Pixel {
    QPoint at;
    QRgb colour;
    const char* what;
};

struct ShapeCase {
    const char* name;
    THintDirection direction;
    std::vector<Pixel> pixels;
};

// GoogleTest finds this overload by the parameter's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BalloonShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BalloonShape, PixelsWhereTheShapesPutThem)
{
    const ShapeCase& c = GetParam();
    const QImage image = balloon(c.direction);
    for (const Pixel& pixel : c.pixels) {
        // QColor built from a QRgb ignores alpha, so just red, green and blue are compared.
        EXPECT_EQ(QColor(image.pixel(pixel.at)), QColor(pixel.colour))
            << pixel.what << " at " << pixel.at.x() << "," << pixel.at.y();
    }
}

// Shared by both up directions: body rows 0..35, columns 0..109; shadow area
// rows 8..40 with its strip in rows 34..40 and its columns 101..115.
std::vector<Pixel> upBody()
{
    // The shadow is a dot pattern: a pixel is coloured where x + y is even, as at (112, 20) with
    // 132, and left alone where it is odd, as at (113, 20) with 133. The points outside the
    // shadow, (112, 4) and (51, 41), have even sums too, so green there proves that the area has
    // ended and is not just a gap.
    return {
        {{0, 0}, under, "rounded top-left corner"},
        {{50, 0}, border, "top edge"},
        {{0, 20}, border, "left edge"},
        {{109, 20}, border, "right edge"},
        {{50, 20}, fill, "inside"},
        {{112, 20}, shadow, "right shadow, even dot"},
        {{113, 20}, under, "right shadow, odd gap"},
        {{112, 4}, under, "above the shadow area"},
        {{51, 39}, shadow, "bottom shadow, even dot"},
        {{50, 39}, under, "bottom shadow, odd gap"},
        {{51, 41}, under, "below the shadow area"},
    };
}

// Shared by both down directions: body rows 15..50, shadow rows 23..56 with
// its strip in rows 51..56.
std::vector<Pixel> downBody()
{
    // The tail takes the rows above the body, so the body and the start of the shadow lie 15 rows
    // lower than in upBody(). The dots still follow x + y counted from the image's corner: (51,
    // 53) gives 104 and is coloured, (50, 53) gives 103 and is not.
    return {
        {{0, 15}, under, "rounded top-left corner"},
        {{50, 15}, border, "top edge"},
        {{50, 50}, border, "bottom edge"},
        {{109, 30}, border, "right edge"},
        {{50, 30}, fill, "inside"},
        {{112, 30}, shadow, "right shadow, even dot"},
        {{113, 30}, under, "right shadow, odd gap"},
        {{51, 53}, shadow, "bottom shadow, even dot"},
        {{50, 53}, under, "bottom shadow, odd gap"},
        {{51, 57}, under, "below the shadow area"},
        {{50, 5}, under, "above the body"},
    };
}

// Takes the first list by value, so the shared points are extended in a copy of their own for each
// direction.
std::vector<Pixel> with(std::vector<Pixel> pixels, const std::vector<Pixel>& more)
{
    pixels.insert(pixels.end(), more.begin(), more.end());
    return pixels;
}

// The tail sits at the end nearest the mouse: on the left for the right directions, on the right
// for the left ones. Where it joins the body the edge is open, so (15, 35) is fill while (50, 35)
// on the same row is border. The point (15, 41) for up left has an even sum, so a tail shadow left
// on the wrong side would show there.
INSTANTIATE_TEST_SUITE_P(
    Directions, BalloonShape,
    ::testing::Values(ShapeCase{"UpRight", hdUpRight,
                                with(upBody(), {{{50, 35}, border, "bottom edge"},
                                                {{15, 35}, fill, "tail opening in the bottom edge"},
                                                {{8, 40}, fill, "inside the tail"},
                                                {{2, 47}, border, "tail's left side"},
                                                {{13, 41}, shadow, "tail shadow, even dot"},
                                                {{14, 41}, under, "tail shadow, odd gap"},
                                                {{30, 47}, under, "beside the tail"}})},
                      ShapeCase{"UpLeft", hdUpLeft,
                                with(upBody(), {{{50, 35}, border, "bottom edge"},
                                                {{95, 35}, fill, "tail opening in the bottom edge"},
                                                {{100, 40}, fill, "inside the tail"},
                                                {{108, 47}, border, "tail's right side"},
                                                {{95, 41}, shadow, "tail shadow, even dot"},
                                                {{96, 41}, under, "tail shadow, odd gap"},
                                                {{15, 41}, under, "no tail shadow on the left"}})},
                      ShapeCase{"DownRight", hdDownRight,
                                with(downBody(), {{{15, 15}, fill, "tail opening in the top edge"},
                                                  {{8, 10}, fill, "inside the tail"},
                                                  {{4, 6}, border, "tail's left side"},
                                                  {{15, 6}, under, "beside the tail"}})},
                      ShapeCase{"DownLeft", hdDownLeft,
                                with(downBody(), {{{95, 15}, fill, "tail opening in the top edge"},
                                                  {{99, 10}, fill, "inside the tail"},
                                                  {{106, 6}, border, "tail's right side"},
                                                  {{85, 6}, under, "beside the tail"},
                                                  {{8, 10}, under, "no tail on the left side"}})}),
    [](const auto& named) { return std::string(named.param.name); });

// The bounding box of the pixels drawn in the text colour (blue).
QRect textPixels(const QImage& image)
{
    // Starts as a null rectangle, which the first union replaces; it stays empty if no text pixel
    // is found.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // The limits let in smoothed letter edges that are mostly blue and keep out the other
            // colours: the purple shadow has blue 128, which is not above 128, and yellow, red and
            // the green background have no blue at all.
            if (c.blue() > 128 && c.red() < 128 && c.green() < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(BalloonText, LiesInTheBodyBelowTheTextRectangleOrigin)
{
    for (THintDirection direction : {hdUpRight, hdDownLeft}) {
        const QImage image = balloon(direction, QStringLiteral("Hi"));
        const QRect text = textPixels(image);
        // Without any text found, the position checks below would be judging an empty box.
        ASSERT_FALSE(text.isEmpty()) << direction;
        EXPECT_GE(text.left(), 8) << direction;
        // The text starts 3 rows below the top of the body, which is row 0 for up and row 15 for
        // down, hence 3 and 15 + 3 = 18.
        EXPECT_GE(text.top(), isUpward(direction) ? 3 : 18) << direction;
        EXPECT_TRUE(balloonBody(image.size(), direction).contains(text)) << direction;
    }
}

TEST(BalloonText, WrapsAtTheGivenWidth)
{
    TFont font;
    font.setSize(12);
    const QString words = QStringLiteral("one two three four five six");
    const QSize oneLine = hintTextSize(words, font, 2000);
    // Half the width measured on one line forces at least one break, whatever font the platform
    // supplies.
    const QSize wrapped = hintTextSize(words, font, oneLine.width() / 2);
    EXPECT_LT(wrapped.width(), oneLine.width());
    EXPECT_GT(wrapped.height(), oneLine.height());
}

TEST(BalloonText, ShowsAmpersandsAsTheyAre)
{
    // Hint texts carry no accelerator prefix: "&&" keeps both characters.
    TFont font;
    EXPECT_GT(hintTextSize(QStringLiteral("a&&b"), font, 2000).width(),
              hintTextSize(QStringLiteral("a&b"), font, 2000).width());
}

} // namespace
