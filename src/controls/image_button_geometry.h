#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the picture sits relative to the caption.
enum TButtonLayout {
    bbsImageLeft,
    bbsImageRight,
    bbsImageTop,
    bbsImageBottom,
    bbsImageMiddle,
    bbsImageStretch
};

// What the places of an image button's picture and caption depend on.
struct TImageButtonMeasures {
    QSize control{0, 0};
    QSize picture{0, 0}; // none: 0 × 0
    QSize caption{0, 0}; // the caption's text extent
    int margin = 0;
    int spacing = 0;
    int slide = 0; // how far everything moves right and down while pressed
};

struct TImageButtonPlaces {
    QRect picture;  // the area the picture is drawn into
    QPoint caption; // the caption's top left
};

// The places for a TButtonLayout value; the stretched picture covers the
// whole control and does not slide. Halves truncate toward zero, so a
// picture larger than the control starts left of or above it.
TImageButtonPlaces imageButtonPlaces(int layout, const TImageButtonMeasures& measures);
