#include "box_blur.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

constexpr int passes = 3;

// One box pass along a line of `count` values `stride` bytes apart; the sum
// over the window runs along, so the cost does not grow with the radius.
void blurLine(uchar* first, int count, qsizetype stride, int radius, std::vector<uchar>& line)
{
    line.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        line[static_cast<size_t>(i)] = first[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i)
        sum += line[static_cast<size_t>(i)];
    for (int i = 0; i < count; ++i) {
        const int entering = i + radius;
        const int leaving = i - radius - 1;
        if (entering < count)
            sum += line[static_cast<size_t>(entering)];
        if (leaving >= 0)
            sum -= line[static_cast<size_t>(leaving)];
        first[i * stride] = static_cast<uchar>((sum + window / 2) / window);
    }
}

} // namespace

void boxBlurMask(QImage& mask, int radius)
{
    if (radius <= 0 || mask.isNull() || mask.format() != QImage::Format_Alpha8)
        return;
    const int width = mask.width();
    const int height = mask.height();
    const qsizetype stride = mask.bytesPerLine();
    uchar* bits = mask.bits();
    std::vector<uchar> line;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(bits + y * stride, width, 1, radius, line);
        for (int x = 0; x < width; ++x)
            blurLine(bits + x, height, stride, radius, line);
    }
}
