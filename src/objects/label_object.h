/*
 * Gives the label control a Qt meta-object of its own and declares its property table.
 */
#pragma once

#include "controls/my_label.h"
#include "property_table.h"

class TMLabel : public TMyLabel {
    Q_OBJECT
public:
    using TMyLabel::TMyLabel;
};

const TPropTable& labelTable();
