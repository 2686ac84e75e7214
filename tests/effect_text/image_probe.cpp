/*
 * Boils a drawn image down to values a test can assert on: a colour and tolerance become a pixel
 * test, which is then run over the image row by row to give a rectangle or a count.
 */
#include "image_probe.h"

#include <cstdlib>

bool sameColour(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

TPixelTest differsFrom(QRgb background, int tolerance)
{
    // Captures by value, so the returned test stays valid after this call's arguments are gone.
    return [=](QRgb pixel) { return !sameColour(pixel, background, tolerance); };
}

TPixelTest near(QRgb colour, int tolerance)
{
    return [=](QRgb pixel) { return sameColour(pixel, colour, tolerance); };
}

QRect boundsOf(const QImage& image, const TPixelTest& test)
{
    // Starts null; uniting a null rectangle with another yields the other, so the first match
    // alone sets the bounds.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int countOf(const QImage& image, const TPixelTest& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}
