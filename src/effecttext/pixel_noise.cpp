/*
 * Two in-place effects that draw their random numbers from a generator seeded by the caller, pixel
 * by pixel in row order, so the order and number of draws are part of the result.
 */
#include "pixel_noise.h"

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>

void sprayMask(QImage& mask, int radius, quint32 seed)
{
    if (radius <= 0 || mask.isNull() || mask.format() != QImage::Format_Alpha8)
        return;
    // Reads come from this untouched copy; reading the mask itself would pick up pixels already
    // scattered.
    const QImage source = mask.copy();
    QRandomGenerator random(seed);
    const int width = mask.width();
    const int height = mask.height();
    for (int y = 0; y < height; ++y) {
        uchar* target = mask.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The upper bound of bounded() is exclusive, hence the + 1.
            const int fromX = x + random.bounded(-radius, radius + 1);
            const int fromY = y + random.bounded(-radius, radius + 1);
            const bool inside = fromX >= 0 && fromX < width && fromY >= 0 && fromY < height;
            target[x] = inside ? source.constScanLine(fromY)[fromX] : 0;
        }
    }
}

void addGrain(QImage& image, int amount, quint32 seed)
{
    amount = std::clamp(amount, 0, 255);
    if (amount == 0 || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            // Scaled by alpha because the channels are premultiplied: a draw of 20 at alpha 128
            // shifts by 10, and a fully transparent pixel stays unchanged.
            const int shift = random.bounded(-amount, amount + 1) * alpha / 255;
            const auto channel = [&](int value) { return std::clamp(value + shift, 0, alpha); };
            line[x] =
                qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), alpha);
        }
    }
}
