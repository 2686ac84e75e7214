#pragma once

#include <QImage>

class QWidget;

// What an object template looks like in the strip: the object painted as
// the page shows it, on white, kept whole when it fits into 64 x 48 and
// otherwise scaled down with its aspect ratio kept, centred on a white
// 64 x 48 picture inside a frame of the face colour.
QImage objectTemplatePicture(QWidget& object);

// The placing step alone, for a painting of any size; no frame.
QImage fitTemplatePicture(const QImage& painting);
