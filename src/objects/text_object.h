/*
 * Gives the text control its own meta-object name and its table.
 */
#pragma once

#include "controls/my_atext.h"
#include "property_table.h"

class TMText : public TMyAText {
    Q_OBJECT
public:
    using TMyAText::TMyAText;
};

const TPropTable& textTable();
