/*
 * Makes a bitmap's key colour transparent by working on an ARGB copy, leaving the picture's own
 * image untouched.
 */
#include "bitmap_transparency.h"

namespace {

QImage withKeyColourCleared(const QImage& image)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this pixel too. The comparison includes alpha, and a null
    // image has no such pixel, hence the check in transparentImage.
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return keyed;
}

} // namespace

QImage transparentImage(const TPicture& picture)
{
    const bool keyed = picture.className() == QLatin1String("TBitmap") &&
                       !picture.isPlaceholder() && !picture.image().isNull();
    return keyed ? withKeyColourCleared(picture.image()) : picture.image();
}
