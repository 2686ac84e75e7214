/*
 * Inherits the check box's constructors and adds its own class name.
 */
#pragma once

#include "controls/my_check_box.h"
#include "property_table.h"

class TMCheckBox : public TMyCheckBox {
    Q_OBJECT
public:
    using TMyCheckBox::TMyCheckBox;
};

const TPropTable& checkBoxTable();
