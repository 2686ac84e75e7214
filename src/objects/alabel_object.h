/*
 * Q_OBJECT gives this subclass its own run-time class name; its constructors are inherited.
 */
#pragma once

#include "controls/my_alabel.h"
#include "property_table.h"

class TMALabel : public TMyALabel {
    Q_OBJECT
public:
    using TMyALabel::TMyALabel;
};

const TPropTable& alabelTable();
