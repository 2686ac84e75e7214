#pragma once

#include "platform/colour.h"

#include <QImage>
#include <QRect>

#include <optional>

// The colour editor's palette picture: hues across and lightness down, a
// strip of greys below, and a white and a black swatch at the bottom right,
// all on the background colour.
namespace colourPalette {

constexpr TColor background = 0x00C8D0D4;
constexpr QSize size{209, 187};
// The grey strip, where a found colour gets the larger ring.
constexpr int greyStripTop = 154;
constexpr int greyStripLeft = 35;
constexpr int greyStripRight = 174;
constexpr QRect whiteSwatch{180, 158, 12, 22};
constexpr QRect blackSwatch{194, 158, 12, 22};

QImage picture();

} // namespace colourPalette

// Where the markers of a colour go on the palette picture.
struct TPaletteMarks {
    // Around the first pixel of the colour (row by row from the top, each
    // row from the left): small in the colour area, larger in the grey strip.
    std::optional<QRect> ring;
    // Under the white or the black swatch, for those two colours.
    std::optional<QRect> swatch;
};

TPaletteMarks paletteMarks(const QImage& palette, TColor colour);
