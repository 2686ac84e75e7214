/*
 * Adds only a run-time class name to the component it inherits from.
 */
#pragma once

#include "controls/my_alink_label.h"
#include "property_table.h"

class TMALinkLabel : public TMyALinkLabel {
    Q_OBJECT
public:
    using TMyALinkLabel::TMyALinkLabel;
};

const TPropTable& alinkLabelTable();
