/*
 * Sets the button component apart by a run-time class name.
 */
#pragma once

#include "controls/my_button.h"
#include "property_table.h"

class TMButton : public TMyButton {
    Q_OBJECT
public:
    using TMyButton::TMyButton;
};

const TPropTable& buttonTable();
