/*
 * Turns a selection count and two flags into the set of allowed commands, with thresholds at zero,
 * one and two selected objects.
 */
#include "edit_availability.h"

TEditAvailability editAvailability(int selected, bool lockedSelected, bool canPaste)
{
    TEditAvailability a;
    const bool one = selected == 1;
    const bool any = selected >= 1;
    a.startAction = selected == 0;
    a.clickAction = one;
    a.align = any;
    a.alignAll = selected >= 2;
    a.size = any;
    a.sizeExtremes = selected >= 2;
    a.copy = any;
    a.deleteObjects = any;
    a.clear = true;
    a.selectAll = true;
    a.stacking = one;
    a.clone = any;
    a.lock = any;
    // With nothing selected the tick stays off, whatever `lockedSelected` says.
    a.lockChecked = any && lockedSelected;
    a.paste = canPaste;
    return a;
}
