#pragma once

#include <QtGlobal>

class QImage;

// Random-looking pixel effects that come out the same every time for the
// same seed, so a text looks alike whenever it is drawn again.

// Scatters the pixels of an 8-bit alpha mask (QImage::Format_Alpha8): each
// pixel takes the value of a pixel up to `radius` pixels away. A radius of 0
// or less changes nothing.
void sprayMask(QImage& mask, int radius, quint32 seed);

// Adds grain to an ARGB32 premultiplied image: every pixel gets lighter or
// darker by up to `amount` (0 to 255) on all three channels alike, within
// what its alpha allows.
void addGrain(QImage& image, int amount, quint32 seed);
