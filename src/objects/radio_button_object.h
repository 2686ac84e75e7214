/*
 * Gives the radio button its own meta-object name and its table.
 */
#pragma once

#include "controls/my_radio_button.h"
#include "property_table.h"

class TMRadioButton : public TMyRadioButton {
    Q_OBJECT
public:
    using TMyRadioButton::TMyRadioButton;
};

const TPropTable& radioButtonTable();
