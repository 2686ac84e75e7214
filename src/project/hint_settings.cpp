/*
 * One property table decides what is copied between the two labels.
 */
#include "hint_settings.h"

#include "objects/custom_hint_label_table.h"
#include "objects/property_copy.h"

void copyHintSettings(const TCustomHintLabel& from, TCustomHintLabel& to)
{
    copyProperties(customHintLabelTable(), &from, &to);
}
