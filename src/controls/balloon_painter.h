#pragma once

#include "balloon_geometry.h"
#include "platform/font.h"

#include <QImage>
#include <QString>

struct TBalloonLook {
    TColor color = clYellow;
    TColor borderColor = clRed;
    TColor shadowColor = clPurple;
    TFont font;
};

// The size a hint text needs in `font`, word-wrapped at `maxWidth`, with the
// small margin plain hint windows keep around their text.
QSize hintTextSize(const QString& text, const TFont& font, int maxWidth);

// Draws the balloon over `canvas`, which holds what lies under the window so
// that the corners and the area around the tail keep showing it.
void paintBalloon(QImage& canvas, THintDirection direction, const TBalloonLook& look,
                  const QString& text);
