#pragma once

#include "controls/my_pflash.h"
#include "controls/my_shockwave_flash.h"
#include "property_table.h"

// The Flash kind: the designer's placeholder and the player's control.
class TMPFlash : public TMyPFlash {
    Q_OBJECT
public:
    using TMyPFlash::TMyPFlash;
};

class TMFlash : public TMyShockwaveFlash {
    Q_OBJECT
public:
    using TMyShockwaveFlash::TMyShockwaveFlash;
};

const TPropTable& pFlashTable();
const TPropTable& flashTable();
