#pragma once

#include "controls/text_box_look.h"
#include "keyed_common_keys.h"

// The keys that the memo and the rich text box share, from the word wrap to
// the click parameter, in their written order; the rich text box adds its
// border width after the border style.
template <class T> void addTextBoxKeys(TKeyedTable<T>& table)
{
    table.template field<bool>(
        "  Wordwrap =", [](T& t) -> bool& { return t.WordWrap; }, truthKey());
    table.template field<int>(
        "  Alignment = ", [](T& t) -> int& { return t.Alignment; },
        enumKey<int>(alignmentToText, textToAlignment));
    table.template field<TTextBoxBorder>(
        "  BorderStyle = ", [](T& t) -> TTextBoxBorder& { return t.BorderStyle; },
        enumKey<TTextBoxBorder>(editBorderStyleToText, textToEditBorderStyle));
    if constexpr (requires(T & t) { t.BorderWidth; })
        table.template field<int>(
            "  BorderWidth = ", [](T& t) -> int& { return t.BorderWidth; }, integerKey());
    table.template field<TColor>(
        "  Color = ", [](T& t) -> TColor& { return t.Color; }, colourKey());
    table.template field<TScrollStyle>(
        "  ScrollBars = ", [](T& t) -> TScrollStyle& { return t.ScrollBars; },
        enumKey<TScrollStyle>(scrollBarsToText, textToScrollBars));
    addCursorKey(table, "  Cursor = ");
    addHintKey(table, "  Hint = ");
    table.template field<bool>("  ShowHint = ", showHintOf<T>, truthKey());
    table.template field<QString>("  SoundType = ", soundTypeOf<T>, stringKey());
    table.template field<bool>("  Sound = ", soundOf<T>, truthKey());
    table.template field<QString>("  ClickAction = ", clickActionOf<T>, stringKey());
    table.template field<bool>("  Close = ", closeOf<T>, truthKey());
    table.template field<QString>("  Files = ", clickFilesOf<T>, stringKey());
    table.template field<QString>("  Parameter = ", parameterOf<T>, stringKey());
}
