#include "effecttext/box_blur.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The blur by its definition: three passes of rows then columns, each pixel
// the rounded mean of the window round it, pixels beyond the edges empty.
QImage referenceBlur(QImage mask, int radius)
{
    const int window = 2 * radius + 1;
    const auto pass = [&](int count, int lines, auto at) {
        for (int line = 0; line < lines; ++line) {
            std::vector<int> values(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                values[static_cast<size_t>(i)] = at(line, i);
            for (int i = 0; i < count; ++i) {
                int sum = 0;
                for (int j = std::max(0, i - radius); j <= std::min(count - 1, i + radius); ++j)
                    sum += values[static_cast<size_t>(j)];
                at(line, i) = static_cast<uchar>((sum + window / 2) / window);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(mask.width(), mask.height(),
             [&](int y, int x) -> uchar& { return mask.scanLine(y)[x]; });
        pass(mask.height(), mask.width(),
             [&](int x, int y) -> uchar& { return mask.scanLine(y)[x]; });
    }
    return mask;
}

QImage randomMask(QSize size, quint32 seed)
{
    QImage mask(size, QImage::Format_Alpha8);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.scanLine(y)[x] = static_cast<uchar>(random.bounded(256));
    return mask;
}

struct BlurCase {
    QSize size;
    int radius;
};

class BoxBlurTest : public testing::TestWithParam<BlurCase> {};

TEST_P(BoxBlurTest, EqualsTheWindowMeanByDefinition)
{
    const BlurCase blur = GetParam();
    const QImage mask = randomMask(blur.size, static_cast<quint32>(blur.radius * 977 + 5));
    QImage blurred = mask;
    boxBlurMask(blurred, blur.radius);
    EXPECT_EQ(blurred, referenceBlur(mask, blur.radius));
}

// Widths that leave padding at the end of each line, windows wider than the
// mask, and masks of one line or one column.
INSTANTIATE_TEST_SUITE_P(Sizes, BoxBlurTest,
                         testing::Values(BlurCase{{37, 23}, 1}, BlurCase{{37, 23}, 4},
                                         BlurCase{{64, 48}, 7}, BlurCase{{13, 9}, 20},
                                         BlurCase{{1, 30}, 3}, BlurCase{{30, 1}, 3},
                                         BlurCase{{5, 5}, 2}));

} // namespace
