#pragma once

#include <QColor>
#include <QImage>

// How the background picture of a transition control is laid out.
enum class TPicShowBackground { None, Tiled, Stretched, Centered };

// How the shown picture sits in the control. AutoSize keeps the picture's
// own size at the top left: the control's size is its parent's business.
struct TPicShowFit {
    bool autoSize = false;
    bool stretch = false;
    bool center = true;

    friend bool operator==(const TPicShowFit&, const TPicShowFit&) = default;
};

// Everything that is drawn around the picture.
struct TPicShowScene {
    QColor backColor = Qt::black;
    QImage backImage;
    TPicShowBackground backLayout = TPicShowBackground::Centered;
    TPicShowFit fit;

    friend bool operator==(const TPicShowScene&, const TPicShowScene&) = default;
};

// Sets the fit from a display style name: "Normal", "Stretch", "Center" or
// "AutoSize", compared exactly. Any other name leaves the fit as it was.
void applyDisplayStyle(TPicShowFit& fit, const QString& styleName);

// Where a picture of `picture` size is drawn in an area of `area` size.
QRect picturePlacement(QSize area, QSize picture, const TPicShowFit& fit);

// The control's whole look for `size`: the background colour, the
// background picture over it and the picture on top. A null picture leaves
// the background alone.
QImage renderScene(QSize size, const TPicShowScene& scene, const QImage& picture);
