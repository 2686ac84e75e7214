/*
 * Derives a class that adds only Qt's meta-object data and the inherited constructors, and
 * declares the accessor of its property table.
 */
#pragma once

#include "controls/my_image_button.h"
#include "property_table.h"

class TMImageButton : public TMyImageButton {
    Q_OBJECT
public:
    using TMyImageButton::TMyImageButton;
};

const TPropTable& imageButtonTable();
