#include "canvas_tools.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

// Wider pens would only push coordinates out of the range a painter keeps
// exact; no control is that large.
constexpr int widestPen = 32767;

template <class T, std::size_t N> T byIndex(const std::array<T, N>& table, int index, T fallback)
{
    if (index < 0 || index >= static_cast<int>(N))
        return fallback;
    return table[static_cast<std::size_t>(index)];
}

// Indexed by TPenStyle; the inside-frame, user and alternate styles draw solid.
constexpr std::array<Qt::PenStyle, 9> penStyles{
    Qt::SolidLine, Qt::DashLine,  Qt::DotLine,   Qt::DashDotLine, Qt::DashDotDotLine,
    Qt::NoPen,     Qt::SolidLine, Qt::SolidLine, Qt::SolidLine,
};

// Indexed by TBrushStyle.
constexpr std::array<Qt::BrushStyle, 8> brushStyles{
    Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
    Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
};

using Mode = QPainter::CompositionMode;

// Indexed by TPenMode: the raster operation of each mode, source being the
// pen and destination what is drawn.
constexpr std::array<Mode, 16> penModes{
    Mode::RasterOp_ClearDestination,           // pmBlack
    Mode::RasterOp_SetDestination,             // pmWhite
    Mode::CompositionMode_Destination,         // pmNop
    Mode::RasterOp_NotDestination,             // pmNot
    Mode::CompositionMode_SourceOver,          // pmCopy
    Mode::RasterOp_NotSource,                  // pmNotCopy
    Mode::RasterOp_SourceOrNotDestination,     // pmMergePenNot
    Mode::RasterOp_SourceAndNotDestination,    // pmMaskPenNot
    Mode::RasterOp_NotSourceOrDestination,     // pmMergeNotPen
    Mode::RasterOp_NotSourceAndDestination,    // pmMaskNotPen
    Mode::RasterOp_SourceOrDestination,        // pmMerge
    Mode::RasterOp_NotSourceAndNotDestination, // pmNotMerge
    Mode::RasterOp_SourceAndDestination,       // pmMask
    Mode::RasterOp_NotSourceOrNotDestination,  // pmNotMask
    Mode::RasterOp_SourceXorDestination,       // pmXor
    Mode::RasterOp_NotSourceXorDestination,    // pmNotXor
};

} // namespace

int penWidth(const TPen& pen)
{
    if (pen.Width < 0)
        return TPen().Width;
    return std::min(pen.Width, widestPen);
}

QPen toQPen(const TPen& pen, const QColor& colour)
{
    return QPen(colour, std::max(penWidth(pen), 1), byIndex(penStyles, pen.Style, Qt::SolidLine),
                Qt::FlatCap, Qt::MiterJoin);
}

QBrush toQBrush(const TBrush& brush)
{
    return QBrush(toQColor(brush.Color), byIndex(brushStyles, brush.Style, Qt::SolidPattern));
}

QPainter::CompositionMode compositionMode(const TPen& pen)
{
    return byIndex(penModes, pen.Mode, Mode::CompositionMode_SourceOver);
}
