/*
 * Gives the animation component a run-time class name of its own.
 */
#pragma once

#include "controls/my_avi.h"
#include "property_table.h"

class TMAvi : public TMyAviG {
    Q_OBJECT
public:
    using TMyAviG::TMyAviG;
};

const TPropTable& aviTable();
