/*
 * Computes one frame of a transition pixel by pixel, straight on the scan lines.
 * drawPixelTransition() chooses by family between three ways: scattered() takes each block from
 * one picture or the other, pixelated() mixes block averages, and crossFaded() mixes single pixels
 * and serves the remaining families. The lines are read and written as QRgb, so the pictures must
 * have 32 bits per pixel, and equal sizes, since `from` alone sets the bounds. Randomness comes
 * only from the seed, which has to stay the same through a transition or blocks would flicker
 * between the pictures.
 */
#include "transition_pixels.h"

#include "transition_noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Mixes two premultiplied pixels, `weight` (0 to 256) parts of `second`;
// never darker or lighter than both.
QRgb mixed(QRgb first, QRgb second, quint32 weight)
{
    // The weights add up to 256, so two 8-bit channels can share one 32-bit product without
    // running into each other or overflowing. Blue 200 and 100 with weight 64 give (200 * 192 +
    // 100 * 64) >> 8 = 175. A weight above 256 would wrap `keep` round.
    const quint32 keep = 256 - weight;
    const quint32 redBlue =
        (((first & 0xff00ffU) * keep + (second & 0xff00ffU) * weight) >> 8) & 0xff00ffU;
    // Alpha and green are shifted down before multiplying, and the factor of 256 brings them back
    // to their places, so masking is enough here.
    const quint32 alphaGreen =
        (((first >> 8) & 0xff00ffU) * keep + ((second >> 8) & 0xff00ffU) * weight) & 0xff00ff00U;
    return redBlue | alphaGreen;
}

quint32 weightOf(double share)
{
    // The clamp keeps the weight within what mixed() accepts; adding 0.5 rounds to the nearest
    // step, so 0.5 gives 128 and 1 gives the full 256.
    return static_cast<quint32>(std::clamp(share, 0.0, 1.0) * 256 + 0.5);
}

QImage blankLike(const QImage& picture)
{
    // The pixels start out uninitialised, so callers must write every one of them.
    return QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
}

QImage crossFaded(const QImage& from, const QImage& to, double progress)
{
    const quint32 weight = weightOf(progress);
    QImage result = blankLike(from);
    for (int y = 0; y < from.height(); ++y) {
        const auto* fromLine = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        const auto* toLine = reinterpret_cast<const QRgb*>(to.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < from.width(); ++x)
            line[x] = mixed(fromLine[x], toLine[x], weight);
    }
    return result;
}

// Where the sweep of a speckled wipe from `edge` reaches a block: 0 first, 1 last.
double sweepPosition(TTransitionEdge edge, QPointF blockCentre, QSize size)
{
    switch (edge) {
    case TTransitionEdge::Right:
        return 1 - blockCentre.x() / size.width();
    case TTransitionEdge::Top:
        return blockCentre.y() / size.height();
    case TTransitionEdge::Bottom:
        return 1 - blockCentre.y() / size.height();
    // Left and any value not listed above, None included, sweep from the left.
    default:
        return blockCentre.x() / size.width();
    }
}

struct TBlocks {
    // In pixels; both lengths must be at least 1, because scattered() divides by them.
    QSize blockSize;
    // How much the block's place, not chance, decides when it switches (0 to 1).
    double sweepShare = 0;
    // Read only when sweepShare is above 0.
    TTransitionEdge sweep = TTransitionEdge::None;
};

// Each block switches to the new picture once progress passes its own time.
QImage scattered(const QImage& from, const QImage& to, double progress, quint32 seed,
                 const TBlocks& blocks)
{
    const int width = from.width();
    const int blockWidth = blocks.blockSize.width();
    const int blockHeight = blocks.blockSize.height();
    // Rounded up, so a narrower last block covers the rest: a width of 100 with blocks of 30 gives
    // 4 columns, the last 10 wide.
    const int columns = (width + blockWidth - 1) / blockWidth;
    std::vector<unsigned char> switched(static_cast<std::size_t>(columns));
    QImage result = blankLike(from);
    for (int y = 0; y < from.height(); ++y) {
        // The choices are made on the first line of a row of blocks and reused for the lines below
        // it, which relies on y running from 0 without skipping.
        if (y % blockHeight == 0) {
            const int row = y / blockHeight;
            for (int column = 0; column < columns; ++column) {
                double time =
                    transitionNoise(seed, static_cast<quint32>(column), static_cast<quint32>(row));
                if (blocks.sweepShare > 0) {
                    const QPointF centre((column + 0.5) * blockWidth, (row + 0.5) * blockHeight);
                    // With a share of 0.6, a block half way along the sweep with a random 0.25
                    // switches at 0.6 * 0.5 + 0.4 * 0.25 = 0.4. Chance thus spreads the switching
                    // at any one place over 0.4 of the progress.
                    time = blocks.sweepShare * sweepPosition(blocks.sweep, centre, from.size()) +
                           (1 - blocks.sweepShare) * time;
                }
                // A block's time is the same in every frame of one seed, so as progress grows a
                // switched block stays switched.
                switched[static_cast<std::size_t>(column)] = time < progress ? 1 : 0;
            }
        }
        const auto* fromLine = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        const auto* toLine = reinterpret_cast<const QRgb*>(to.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = switched[static_cast<std::size_t>(x / blockWidth)] ? toLine[x] : fromLine[x];
    }
    return result;
}

// The average of each block of `picture`, one row of blocks at a time.
class TBlockAverages {
public:
    TBlockAverages(const QImage& picture, int blockSize)
        : m_picture(picture)
        , m_blockSize(blockSize)
        , m_sums(static_cast<std::size_t>(4 * columns()))
    {
    }

    int columns() const { return (m_picture.width() + m_blockSize - 1) / m_blockSize; }

    // The averages of the blocks in the rows from `top`, `rows` rows high.
    std::vector<QRgb> row(int top, int rows)
    {
        // The sums are reused from call to call and must start from zero for each row of blocks.
        std::fill(m_sums.begin(), m_sums.end(), 0);
        for (int y = top; y < top + rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y));
            for (int x = 0; x < m_picture.width(); ++x) {
                quint32* sum = &m_sums[static_cast<std::size_t>(4 * (x / m_blockSize))];
                sum[0] += qAlpha(line[x]);
                sum[1] += qRed(line[x]);
                sum[2] += qGreen(line[x]);
                sum[3] += qBlue(line[x]);
            }
        }
        std::vector<QRgb> averages(static_cast<std::size_t>(columns()));
        for (int column = 0; column < columns(); ++column) {
            // The last block may be narrower; dividing by the full block size would make it too
            // dark and too transparent.
            const int width = std::min(m_blockSize, m_picture.width() - column * m_blockSize);
            const quint32 count = static_cast<quint32>(width * rows);
            const quint32* sum = &m_sums[static_cast<std::size_t>(4 * column)];
            auto average = [count](quint32 total) {
                // Adding half the count rounds to nearest: a total of 10 over 4 pixels gives 12 /
                // 4 = 3.
                return static_cast<int>((total + count / 2) / count);
            };
            // The channels are already multiplied by alpha, so plain averages keep transparent
            // pixels from tinting the block, and qRgba() merely packs them.
            averages[static_cast<std::size_t>(column)] =
                qRgba(average(sum[1]), average(sum[2]), average(sum[3]), average(sum[0]));
        }
        return averages;
    }

private:
    // Held by reference, so the picture must outlive this object.
    const QImage& m_picture;
    int m_blockSize;
    // Four sums per column: alpha, red, green, blue. Must stay declared after the other two
    // members, because its initialiser calls columns(), which reads them. A sum can hold a block
    // of about 16.8 million pixels.
    std::vector<quint32> m_sums;
};

QImage pixelated(const QImage& from, const QImage& to, double progress, int parts)
{
    // The blocks are largest half way, when both pictures mix evenly.
    const int largest = std::max(2, std::min(from.width(), from.height()) / parts);
    // Rises from 0 to 1 at half way and falls back. For 800 by 600 and 20 parts the largest block
    // is 30, and progress 0.25 gives 0.5, so a block size of 1 + 15 = 16.
    const double coarseness = 1 - std::abs(2 * progress - 1);
    const int blockSize = 1 + static_cast<int>(std::lround(coarseness * (largest - 1)));
    // Blocks of one pixel are their own average, so plain cross-fading gives the same picture
    // without the summing.
    if (blockSize == 1)
        return crossFaded(from, to, progress);
    const quint32 weight = weightOf(progress);
    TBlockAverages fromBlocks(from, blockSize);
    TBlockAverages toBlocks(to, blockSize);
    QImage result = blankLike(from);
    for (int top = 0; top < from.height(); top += blockSize) {
        // The last row of blocks may be lower; row() must not read below the picture.
        const int rows = std::min(blockSize, from.height() - top);
        const std::vector<QRgb> fromRow = fromBlocks.row(top, rows);
        const std::vector<QRgb> toRow = toBlocks.row(top, rows);
        std::vector<QRgb> mixedRow(fromRow.size());
        for (std::size_t column = 0; column < mixedRow.size(); ++column)
            mixedRow[column] = mixed(fromRow[column], toRow[column], weight);
        for (int y = top; y < top + rows; ++y) {
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < from.width(); ++x)
                line[x] = mixedRow[static_cast<std::size_t>(x / blockSize)];
        }
    }
    return result;
}

} // namespace

QImage drawPixelTransition(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                           double progress, quint32 seed)
{
    switch (entry.family) {
    case TTransitionFamily::Speckle: {
        // Here count is the number of blocks across, not their size: a width of 800 and a count of
        // 40 give squares of 20. The minimum of 1 covers pictures narrower than count.
        const int side = std::max(1, from.width() / entry.count);
        return scattered(from, to, progress, seed, {{side, side}});
    }
    case TTransitionFamily::SpeckledWipe:
        // Here count is the side of a block in pixels.
        return scattered(from, to, progress, seed, {{entry.count, entry.count}, 0.6, entry.edge});
    case TTransitionFamily::Dissolve:
        return scattered(from, to, progress, seed, {{1, 1}});
    case TTransitionFamily::RandomLines:
        // Blocks as wide as the picture make horizontal lines, count pixels high; any other edge
        // makes vertical ones, count pixels wide. There is then a single column or row of blocks,
        // so a whole line switches at once.
        if (entry.edge == TTransitionEdge::Left)
            return scattered(from, to, progress, seed, {{from.width(), entry.count}});
        return scattered(from, to, progress, seed, {{entry.count, from.height()}});
    case TTransitionFamily::Pixelate:
        return pixelated(from, to, progress, entry.count);
    default:
        return crossFaded(from, to, progress);
    }
}
