#pragma once

#include <QByteArray>
#include <QImage>

// A Windows icon file (.ico) holding the picture once, as a 32-bit image
// with its transparency mask. A picture larger than an icon may be (256
// pixels) is scaled down to fit; one that is not square is centred on a
// transparent square, since Windows draws icons square.
QByteArray windowsIconFile(const QImage& picture);
