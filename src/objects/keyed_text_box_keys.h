#pragma once

#include "keyed_common_keys.h"

// The keys that the memo and the rich text box share, from the word wrap to
// the click parameter, in their written order; the rich text box adds its
// border width after the border style.
template <class T> void addTextBoxKeys(TKeyedTable<T>& table)
{
    table.key("  Wordwrap =", "WordWrap", truthKey());
    table.key("  Alignment = ", "Alignment", enumKey(alignmentToText, textToAlignment));
    table.key("  BorderStyle = ", "BorderStyle",
              enumKey(editBorderStyleToText, textToEditBorderStyle));
    if constexpr (requires(T & t) { t.BorderWidth; })
        table.key("  BorderWidth = ", "BorderWidth", integerKey());
    table.key("  Color = ", "Color", colourKey());
    table.key("  ScrollBars = ", "ScrollBars", enumKey(scrollBarsToText, textToScrollBars));
    addCursorKey(table, "  Cursor = ");
    table.key("  Hint = ", "Hint", stringKey());
    table.key("  ShowHint = ", "ShowHint", truthKey());
    table.key("  SoundType = ", "SoundType", stringKey());
    table.key("  Sound = ", "Sound", truthKey());
    table.key("  ClickAction = ", "ClickAction", stringKey());
    table.key("  Close = ", "Close", truthKey());
    table.key("  Files = ", "Files", stringKey());
    table.key("  Parameter = ", "Parameter", stringKey());
}
