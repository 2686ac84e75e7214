/*
 * Derives the image class that adds only Qt's meta-object data and inherited constructors, and
 * declares its property table.
 */
#pragma once

#include "controls/my_image.h"
#include "property_table.h"

class TMImage : public TMyImage {
    Q_OBJECT
public:
    using TMyImage::TMyImage;
};

const TPropTable& imageTable();
