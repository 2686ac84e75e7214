#pragma once

#include "platform/picture.h"

#include <QImage>

// The picture's image as drawn transparently: a bitmap lets the colour of
// its bottom-left pixel through wherever that colour occurs; the other
// graphic classes carry their own transparency and come back unchanged.
QImage transparentImage(const TPicture& picture);
