#pragma once

#include <QImage>
#include <QRect>

#include <functional>

// Questions the effect text tests ask of drawn images.

using TPixelTest = std::function<bool(QRgb)>;

// Pixels that differ from `background` by more than `tolerance` on a channel.
TPixelTest differsFrom(QRgb background, int tolerance = 0);
// Pixels within `tolerance` of `colour` on every channel (alpha included).
TPixelTest near(QRgb colour, int tolerance = 0);

// The smallest rectangle holding every pixel that passes; empty when none.
QRect boundsOf(const QImage& image, const TPixelTest& test);
int countOf(const QImage& image, const TPixelTest& test);
bool sameColour(QRgb a, QRgb b, int tolerance);
