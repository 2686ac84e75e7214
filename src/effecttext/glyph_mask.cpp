/*
 * Rasterises glyph paths into a coverage mask in one of two ways. With one sample per pixel the
 * painter draws straight into the mask; otherwise the shapes are drawn enlarged with hard edges
 * and averaged down.
 */
#include "glyph_mask.h"

#include <QPainter>

namespace {

// Supersampled masks larger than this many pixels are sampled less finely.
constexpr qint64 sampleBudget = 24'000'000;

// High and None both take one sample and differ only in the painter's antialiasing.
int samplesPerSide(TTextQuality quality)
{
    switch (quality) {
    case TTextQuality::Normal:
        return 3;
    case TTextQuality::Low:
        return 2;
    case TTextQuality::High:
    case TTextQuality::None:
        break;
    }
    return 1;
}

void drawShapes(QPainter& painter, const QPainterPath& shapes, qreal strokeWidth)
{
    if (strokeWidth > 0)
        painter.strokePath(shapes, QPen(Qt::white, strokeWidth));
    else
        painter.fillPath(shapes, Qt::white);
}

// Averages each samples x samples block of `fine` into one pixel of `mask`
// at `area`.
void averageInto(QImage& mask, const QRect& area, const QImage& fine, int samples)
{
    // Half the count is added to round to nearest: 4 of 9 samples set give (1020 + 4) / 9 = 113.
    const int count = samples * samples;
    for (int y = 0; y < area.height(); ++y) {
        uchar* target = mask.scanLine(area.top() + y) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            int sum = 0;
            for (int sy = 0; sy < samples; ++sy) {
                const uchar* row = fine.constScanLine(y * samples + sy) + x * samples;
                for (int sx = 0; sx < samples; ++sx)
                    sum += row[sx];
            }
            target[x] = static_cast<uchar>((sum + count / 2) / count);
        }
    }
}

} // namespace

QImage glyphMask(const QPainterPath& shapes, QSize size, TTextQuality quality, qreal strokeWidth)
{
    QImage mask(size, QImage::Format_Alpha8);
    if (mask.isNull())
        return mask;
    mask.fill(0);
    // Widened for the stroke and clipped to the mask, so that shapes outside the image cost no
    // memory.
    const QRect area = shapes.boundingRect()
                           .adjusted(-strokeWidth, -strokeWidth, strokeWidth, strokeWidth)
                           .toAlignedRect()
                           .intersected(mask.rect());
    if (area.isEmpty())
        return mask;
    int samples = samplesPerSide(quality);
    // An area of 2000 x 1500 at 3 samples needs 27 million pixels, so it drops to 2, which needs
    // 12 million. The 64-bit product avoids overflow.
    while (samples > 1 && qint64(area.width()) * area.height() * samples * samples > sampleBudget)
        --samples;
    // Also reached when the budget cut the samples to 1; Normal and Low are then antialiased like
    // High.
    if (samples == 1) {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, quality != TTextQuality::None);
        drawShapes(painter, shapes, strokeWidth);
        return mask;
    }
    QImage fine(area.size() * samples, QImage::Format_Alpha8);
    fine.fill(0);
    QPainter painter(&fine);
    // The translation applies to points first, bringing the area's corner to the origin before
    // enlarging.
    painter.scale(samples, samples);
    painter.translate(-area.topLeft());
    drawShapes(painter, shapes, strokeWidth);
    painter.end();
    averageInto(mask, area, fine, samples);
    return mask;
}
