#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// The form that owns `control`: the control itself or one of its four
// nearest parents when that is a window, else the active window.
QWidget* formUnder(QWidget* control);

// What lies under `area` (global coordinates): the screen's pixels where the
// platform can grab the screen, otherwise what the form under the mouse shows
// there, over the form's background colour.
QImage captureUnderBalloon(const QRect& area, QWidget* control);

// The fallback on its own: `form` rendered into an image of `area`.
QImage renderFormArea(const QRect& area, QWidget* form);
