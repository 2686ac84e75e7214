#include "gradient_fill.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int bandCount = 256;
constexpr int halfBands = 128;

// Where band i lies, in band widths from the top or left edge: the strip
// from (offset + direction * i) to one band width further.
struct BandPlacement {
    int offset;
    int direction;
};

// One gradient code: which way the strips run, whether the colours run
// twice (out from or in to the middle), and where the bands below and from
// 128 on are placed.
struct GradientLayout {
    const char* name;
    bool horizontalStrips;
    bool twoRuns;
    BandPlacement firstHalf;
    BandPlacement secondHalf;
};

// Indexed by code - 1.
constexpr std::array<GradientLayout, 8> gradientLayouts{{
    {"TopBottom", true, false, {0, 1}, {0, 1}},
    {"BottomTop", true, false, {254, -1}, {254, -1}},
    {"RightLeft", false, false, {254, -1}, {254, -1}},
    {"LeftRight", false, false, {0, 1}, {0, 1}},
    {"TopBottomMiddle", true, true, {0, 1}, {382, -1}},
    {"MiddleTopBottom", true, true, {127, -1}, {0, 1}},
    {"MiddleLeftRight", false, true, {126, -1}, {-1, 1}},
    {"LeftRightMiddle", false, true, {0, 1}, {382, -1}},
}};

int roundedToEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

struct ChannelRamp {
    double start;
    double increment;

    int at(int step) const { return std::min(roundedToEven(start + step * increment), 255); }
};

struct ColourRamp {
    ChannelRamp red, green, blue;

    ColourRamp(const QColor& from, const QColor& to)
        : red{double(from.red()), (to.red() - from.red()) / 255.0}
        , green{double(from.green()), (to.green() - from.green()) / 255.0}
        , blue{double(from.blue()), (to.blue() - from.blue()) / 255.0}
    {
    }

    QColor at(int step) const { return QColor(red.at(step), green.at(step), blue.at(step)); }
};

// The band's pixels across the strips: band edges at multiples of a real
// band width, each rounded to the nearest pixel.
QRect bandRect(const GradientLayout& layout, int band, QRect area)
{
    const BandPlacement& placement = band < halfBands ? layout.firstHalf : layout.secondHalf;
    const int edge = placement.offset + placement.direction * band;
    const int extent = layout.horizontalStrips ? area.height() : area.width();
    const double bandWidth = extent / 255.0;
    const int from = roundedToEven(edge * bandWidth);
    const int to = roundedToEven((edge + 1) * bandWidth);
    if (layout.horizontalStrips)
        return QRect(area.left(), area.top() + from, area.width(), to - from);
    return QRect(area.left() + from, area.top(), to - from, area.height());
}

} // namespace

int gradientCode(const QString& style)
{
    for (std::size_t index = 0; index < gradientLayouts.size(); ++index)
        if (style == QLatin1String(gradientLayouts[index].name))
            return static_cast<int>(index) + 1;
    return 0;
}

void paintGradient(QPainter& painter, QRect area, const QColor& from, const QColor& to, int code)
{
    if (area.isEmpty())
        return;
    if (code < 1 || code > static_cast<int>(gradientLayouts.size())) {
        painter.fillRect(area, from);
        return;
    }
    const GradientLayout& layout = gradientLayouts[static_cast<std::size_t>(code - 1)];
    const ColourRamp ramp(from.toRgb(), to.toRgb());
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    for (int band = 0; band < bandCount; ++band) {
        const int step = layout.twoRuns ? 2 * (band % halfBands) : band;
        painter.fillRect(bandRect(layout, band, area), ramp.at(step));
    }
    painter.restore();
}
