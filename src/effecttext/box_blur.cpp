#include "box_blur.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int passes = 3;

// Rounded division of a window's sum by the window's length, by a multiply:
// exact while sum * window < 2^40, which holds for every sum of 8-bit values
// over a window shorter than 2^16; longer windows divide.
class TWindowMean {
public:
    explicit TWindowMean(int window)
        : m_window(window)
        , m_half(window / 2)
        , m_multiplier((std::uint64_t{1} << shift) / static_cast<std::uint64_t>(window) + 1)
    {
    }

    uchar operator()(int sum) const
    {
        if (m_window > longestExact)
            return static_cast<uchar>((sum + m_half) / m_window);
        return static_cast<uchar>((static_cast<std::uint64_t>(sum + m_half) * m_multiplier) >>
                                  shift);
    }

private:
    static constexpr int shift = 40;
    static constexpr int longestExact = 0xFFFF;
    int m_window;
    int m_half;
    std::uint64_t m_multiplier;
};

// One box pass along each row: the sum over the window runs along, so the
// cost does not grow with the radius.
void blurRows(uchar* bits, int width, int height, qsizetype stride, int radius,
              const TWindowMean& mean, std::vector<uchar>& line)
{
    line.resize(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        uchar* row = bits + y * stride;
        std::copy(row, row + width, line.begin());
        int sum = 0;
        for (int i = 0; i < std::min(radius, width); ++i)
            sum += line[static_cast<size_t>(i)];
        for (int i = 0; i < width; ++i) {
            const int entering = i + radius;
            const int leaving = i - radius - 1;
            if (entering < width)
                sum += line[static_cast<size_t>(entering)];
            if (leaving >= 0)
                sum -= line[static_cast<size_t>(leaving)];
            row[i] = mean(sum);
        }
    }
}

// The same down each column, all columns at once, row after row, so that
// the mask is read in the order it lies in memory.
void blurColumns(uchar* bits, int width, int height, qsizetype stride, int radius,
                 const TWindowMean& mean, std::vector<uchar>& source, std::vector<int>& sums)
{
    const auto columns = static_cast<size_t>(width);
    source.resize(columns * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::copy(bits + y * stride, bits + y * stride + width,
                  source.begin() + static_cast<qsizetype>(columns) * y);
    const auto sourceRow = [&](int y) { return source.data() + columns * static_cast<size_t>(y); };
    sums.assign(columns, 0);
    for (int y = 0; y < std::min(radius, height); ++y) {
        const uchar* entering = sourceRow(y);
        for (size_t x = 0; x < columns; ++x)
            sums[x] += entering[x];
    }
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) {
            const uchar* entering = sourceRow(y + radius);
            for (size_t x = 0; x < columns; ++x)
                sums[x] += entering[x];
        }
        if (y - radius - 1 >= 0) {
            const uchar* leaving = sourceRow(y - radius - 1);
            for (size_t x = 0; x < columns; ++x)
                sums[x] -= leaving[x];
        }
        uchar* row = bits + y * stride;
        for (size_t x = 0; x < columns; ++x)
            row[x] = mean(sums[x]);
    }
}

} // namespace

void boxBlurMask(QImage& mask, int radius)
{
    if (radius <= 0 || mask.isNull() || mask.format() != QImage::Format_Alpha8)
        return;
    const int width = mask.width();
    const int height = mask.height();
    const TWindowMean mean(2 * radius + 1);
    const qsizetype stride = mask.bytesPerLine();
    uchar* bits = mask.bits();
    std::vector<uchar> line;
    std::vector<uchar> source;
    std::vector<int> sums;
    for (int pass = 0; pass < passes; ++pass) {
        blurRows(bits, width, height, stride, radius, mean, line);
        blurColumns(bits, width, height, stride, radius, mean, source, sums);
    }
}
