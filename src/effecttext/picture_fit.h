#pragma once

#include "effect_text_style.h"

class QPainter;
class QRect;

// Draws the picture over `area` as `fit` says; Center and Normal leave the
// rest of the area as it was and are clipped to it. A null picture draws
// nothing.
void drawPictureFitted(QPainter& painter, const QRect& area, const QImage& picture,
                       TPictureFit fit);

// Paints what lies behind a text over `area`: nothing when the backdrop is
// transparent, else its colour and its picture.
void paintBackdrop(QPainter& painter, const QRect& area, const TTextBackdrop& backdrop);
