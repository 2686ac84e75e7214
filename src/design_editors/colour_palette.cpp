/*
 * Draws the palette picture and later finds a colour in it by scanning its pixels. Marker
 * positions are offsets from the first matching pixel, so the drawing geometry and the bounds
 * tested in paletteMarks must change together.
 */
#include "colour_palette.h"

#include <QPainter>

namespace colourPalette {

QImage picture()
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(background));
    QPainter painter(&image);
    constexpr int cell = 8;
    for (int row = 0; row < 18; ++row)
        for (int column = 0; column < 25; ++column) {
            // Hue runs from 0 to 344, short of wrapping round to red. Saturation falls from 255 to
            // 153 down the rows, while value stays 255 through row 9 and drops to 79 in row 17.
            const QColor colour =
                QColor::fromHsv(column * 359 / 25, 255 - row * 6, 255 - std::max(0, row - 9) * 22);
            painter.fillRect(4 + column * cell, 4 + row * cell, cell - 1, cell - 1, colour);
        }
    // Greys in steps of 16 up to white, so that gray and silver are among
    // them.
    constexpr int greys = 17;
    // 140 pixels over 17 greys gives 8 each: 7 painted and 1 left as a gap.
    constexpr int greyWidth = (greyStripRight - greyStripLeft + 1) / greys;
    for (int step = 0; step < greys; ++step) {
        // The last step would reach 256, so it is capped at 255.
        const int level = std::min(255, step * 16);
        painter.fillRect(greyStripLeft + step * greyWidth, whiteSwatch.top(), greyWidth - 1,
                         whiteSwatch.height(), QColor(level, level, level));
    }
    painter.fillRect(whiteSwatch, Qt::white);
    painter.fillRect(blackSwatch, Qt::black);
    return image;
}

} // namespace colourPalette

namespace {

std::optional<QPoint> firstPixel(const QImage& palette, TColor colour)
{
    // Only plain RGB values are pixels; system colours, clNone and clDefault
    // are never found.
    if (colour < 0 || colour > 0xFFFFFF)
        return std::nullopt;
    // rgb() and pixel() on an RGB32 image both report full alpha, so plain equality compares the
    // colours.
    const QRgb wanted = toQColor(colour).rgb();
    for (int y = 0; y < palette.height(); ++y)
        for (int x = 0; x < palette.width(); ++x)
            if (palette.pixel(x, y) == wanted)
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

TPaletteMarks paletteMarks(const QImage& palette, TColor colour)
{
    using namespace colourPalette;
    const std::optional<QPoint> found = firstPixel(palette, colour);
    if (!found)
        return {};
    TPaletteMarks marks;
    const int x = found->x();
    const int y = found->y();
    // White is met first in the last grey cell, at (163, 158), before its swatch. Its ring
    // therefore starts at (155, 157).
    if (x >= greyStripLeft && x <= greyStripRight && y >= greyStripTop)
        marks.ring = QRect(x - 8, y - 1, 18, 18);
    else if (y <= 152)
        marks.ring = QRect(x - 5, y - 1, 14, 14);
    if (colour == clWhite || colour == clBlack) {
        const QRect& beside = colour == clWhite ? whiteSwatch : blackSwatch;
        // bottom() is the last row inside the swatch, 179, so the mark starts at 181 with one row
        // free between them.
        marks.swatch = QRect(beside.left(), beside.bottom() + 2, beside.width(), 6);
    }
    return marks;
}
