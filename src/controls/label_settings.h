#pragma once

#include "object_settings.h"
#include "platform/font.h"

// The platform label's settings that the text label and the custom hint
// label both carry, with the platform's defaults.
struct TLabelSettings {
    TFont Font;
    TColor Color = clBtnFace;
    int Alignment = 0; // left, right, centre
    int Layout = 0;    // top, centre, bottom
    bool AutoSize = true;
    bool WordWrap = false;
    bool Transparent = false;
    bool ShowHint = false;
    TKeptProperties kept;
};
