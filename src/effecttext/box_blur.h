#pragma once

class QImage;

// Blurs an 8-bit alpha mask (QImage::Format_Alpha8) in place with three
// passes of a separable box filter, close to a Gaussian whose spread is about
// `radius` pixels. Pixels beyond the edges count as empty. A radius of 0 or
// less leaves the mask as it is. Each pass costs the same whatever the radius.
void boxBlurMask(QImage& mask, int radius);
