/*
 * Builds the test pictures, passes frame requests on to renderTransition and counts the pixels in
 * which two pictures differ.
 */
#include "transition_pictures.h"

QImage solidPicture(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

QImage patternedPicture(QSize size, int variant)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        // qRgb sets alpha to 255, where premultiplied and plain values are equal, so the pixels
        // can be written directly.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Red and green run along the axes; blue keeps the variants apart.
            const int red = 255 * x / size.width();
            const int green = 255 * y / size.height();
            // Blue stays in 0 to 99 for variant 0 and in 150 to 249 otherwise. At x = 10, y = 20
            // it is (70 + 60) % 100 = 30 against 150 + (30 + 140) % 100 = 220.
            const int blue = variant == 0 ? (x * 7 + y * 3) % 100 : 150 + (x * 3 + y * 7) % 100;
            line[x] = qRgb(red, green, blue);
        }
    }
    return picture;
}

QImage frameOf(int style, double progress, const QImage& from, const QImage& to, bool reverse,
               quint32 seed)
{
    return renderTransition(from, to, TTransitionFrame{style, progress, reverse, seed});
}

int differingPixels(const QImage& first, const QImage& second)
{
    // Raw 32-bit lines can only be compared in one common format. The loops take their bounds from
    // the first picture, so the second must not be smaller.
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += lineA[x] != lineB[x] ? 1 : 0;
    }
    return count;
}
