/*
 * Besides the bevel's own table, offers those of its nested pen and brush.
 */
#pragma once

#include "controls/my_bevel.h"
#include "property_table.h"

class TMBevel : public TMyBevel {
    Q_OBJECT
public:
    using TMyBevel::TMyBevel;
};

const TPropTable& bevelTable();
const TPropTable& penTable();   // TPen
const TPropTable& brushTable(); // TBrush
