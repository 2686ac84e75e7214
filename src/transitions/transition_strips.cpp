#include "transition_strips.h"

#include "transition_noise.h"

#include <algorithm>

namespace {

// Strips that set off one after another each shoot across quickly, so that
// they show as bars; the last one starts at this moment.
constexpr double staggerSpan = 0.7;
// Scattered strips start at some moment before this.
constexpr double latestScatteredStart = 0.35;

// When a strip starts filling, and for how long it fills.
struct TWindow {
    double start;
    double length;
};

bool takesTurns(TStripSides sides)
{
    return sides == TStripSides::NearThenFar || sides == TStripSides::FarThenNear;
}

// Where `index` comes when the strips are taken far apart first: in the
// order of their bit-reversed indices.
int spreadRank(int index, int count)
{
    int bits = 0;
    while ((1 << bits) < count)
        ++bits;
    auto reversed = [bits](int value) {
        int result = 0;
        for (int bit = 0; bit < bits; ++bit)
            if (value & (1 << bit))
                result |= 1 << (bits - 1 - bit);
        return result;
    };
    int rank = 0;
    for (int other = 0; other < count; ++other)
        rank += reversed(other) < reversed(index) ? 1 : 0;
    return rank;
}

// The strip's place in the order its timing sets: 0 for the strip that starts first.
int orderOf(const TTransitionStrips& strips, int index, int count)
{
    switch (strips.timing) {
    case TStripTiming::LastToFirst:
        return count - 1 - index;
    case TStripTiming::SpreadFromFirst:
        return spreadRank(index, count);
    case TStripTiming::SpreadFromLast:
        return spreadRank(count - 1 - index, count);
    default:
        return index;
    }
}

TWindow fillWindow(const TTransitionStrips& strips, int index, int count, quint32 salt)
{
    const int order = orderOf(strips, index, count);
    if (takesTurns(strips.sides))
        return order % 2 == 0 ? TWindow{0, 0.5} : TWindow{0.5, 0.5};
    switch (strips.timing) {
    case TStripTiming::FirstToLast:
    case TStripTiming::LastToFirst:
    case TStripTiming::SpreadFromFirst:
    case TStripTiming::SpreadFromLast:
        return {staggerSpan * order / std::max(1, count - 1), 1 - staggerSpan};
    case TStripTiming::Scattered:
        return {latestScatteredStart * transitionNoise(0, static_cast<quint32>(index), salt + 1),
                1 - latestScatteredStart};
    case TStripTiming::Together:
        break;
    }
    return {0, 1};
}

enum class TFilledFrom { Near, Far, Middle, BothEnds };

TFilledFrom filledFrom(const TTransitionStrips& strips, int index, int count)
{
    const bool firstOfPair = orderOf(strips, index, count) % 2 == 0;
    switch (strips.sides) {
    case TStripSides::Far:
        return TFilledFrom::Far;
    case TStripSides::AlternateNearFirst:
    case TStripSides::NearThenFar:
        return firstOfPair ? TFilledFrom::Near : TFilledFrom::Far;
    case TStripSides::AlternateFarFirst:
    case TStripSides::FarThenNear:
        return firstOfPair ? TFilledFrom::Far : TFilledFrom::Near;
    case TStripSides::FarHalfFirst:
        return index < count / 2 ? TFilledFrom::Far : TFilledFrom::Near;
    case TStripSides::OutFromMiddle:
        return TFilledFrom::Middle;
    case TStripSides::InToMiddle:
        return TFilledFrom::BothEnds;
    default:
        return TFilledFrom::Near;
    }
}

// A strip's filled spans along its `length`, `filled` (0 to 1) of it in all.
QList<std::pair<double, double>> filledSpans(TFilledFrom from, double filled, double length)
{
    const double part = filled * length;
    switch (from) {
    case TFilledFrom::Far:
        return {{length - part, length}};
    case TFilledFrom::Middle:
        return {{(length - part) / 2, (length + part) / 2}};
    case TFilledFrom::BothEnds:
        return {{0, part / 2}, {length - part / 2, length}};
    case TFilledFrom::Near:
        break;
    }
    return {{0, part}};
}

// Rows when `across`, else columns; `length` runs along the strips and
// `breadth` across them.
void addStrips(QList<QRectF>& rects, const TTransitionStrips& strips, int count, bool across,
               QSizeF size, double progress)
{
    if (strips.sides == TStripSides::None)
        return;
    const double length = across ? size.width() : size.height();
    const double breadth = across ? size.height() : size.width();
    const quint32 salt = across ? 1 : 2;
    const QList<double> bounds =
        stripBoundaries(count, breadth, strips.timing == TStripTiming::Scattered, salt);
    for (int index = 0; index < count; ++index) {
        const TWindow window = fillWindow(strips, index, count, salt);
        const double filled = std::clamp((progress - window.start) / window.length, 0.0, 1.0);
        const double low = bounds[index];
        const double high = bounds[index + 1];
        for (const auto& [start, end] :
             filledSpans(filledFrom(strips, index, count), filled, length))
            rects.append(across ? QRectF(start, low, end - start, high - low)
                                : QRectF(low, start, high - low, end - start));
    }
}

} // namespace

QList<double> stripBoundaries(int count, double length, bool uneven, quint32 salt)
{
    QList<double> weights;
    double total = 0;
    for (int index = 0; index < count; ++index) {
        weights.append(uneven ? 0.35 + transitionNoise(0, static_cast<quint32>(index), salt) : 1.0);
        total += weights.back();
    }
    QList<double> bounds{0};
    double reached = 0;
    for (const double weight : weights) {
        reached += weight;
        bounds.append(reached / total * length);
    }
    return bounds;
}

QList<QRectF> filledStrips(const TTransitionEntry& entry, QSizeF size, double progress)
{
    QList<QRectF> rects;
    addStrips(rects, entry.rows, entry.count, true, size, progress);
    addStrips(rects, entry.columns, entry.count, false, size, progress);
    return rects;
}
