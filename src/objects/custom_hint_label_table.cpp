/*
 * Builds the property table of the label that carries the hint window's settings, on first use.
 * The platform's and the label's entries come first, then the direction, colours, font and times
 * of the hint. Enabled acts on the widget itself here, where the platform entry would only record
 * it, which is why its entry has to follow addControlBase.
 */
#include "custom_hint_label_table.h"

#include "control_catalogue.h"
#include "kind_entries.h"

namespace {

const char* const customHintLabelOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Align, "
    "Alignment, Anchors, AutoSize, BiDiMode, Caption, Color, Constraints, DragCursor, DragKind, "
    "DragMode, Enabled, FocusControl, Font, ParentBiDiMode, ParentColor, ParentFont, "
    "ParentShowHint, PopupMenu, ShowAccelChar, ShowHint, Transparent, Layout, Visible, WordWrap, "
    "HintDirection, HintColor, HintBorderColor, HintShadowColor, HintFont, HintPauseTime, "
    "HintHidePauseTime, HintShortPauseTime";

// What the project keeps of the hint settings; the label's own look stays.
const char* const customHintLabelCopied =
    "Enabled, Caption, HintDirection, HintColor, HintBorderColor, HintShadowColor, HintFont, "
    "HintPauseTime, HintHidePauseTime, HintShortPauseTime";

} // namespace

const TPropTable& customHintLabelTable()
{
    static const TPropTable table = [] {
        using H = TCustomHintLabel;
        TPropCatalogue<H> c;
        addControlBase(c);
        addLabelPlatform(c);
        // The enabled state is the project's choice of the custom hint window.
        c.accessor<bool>(
            "Enabled", [](const H& h) { return h.isEnabled(); },
            [](H& h, const bool& v) { h.setEnabled(v); }, booleanCodec(), storedUnless(true));
        // Names are in enumerator order, from hdUpRight at 0 to hdDownLeft at 3; the first is the
        // unstored value.
        c.field("HintDirection", &H::HintDirection,
                enumCodec({"hdUpRight", "hdUpLeft", "hdDownRight", "hdDownLeft"}),
                storedUnless(int(hdUpRight)));
        // The colours and times name no unstored value here, unlike HintDirection.
        c.field("HintColor", &H::HintColor, colourCodec());
        c.field("HintBorderColor", &H::HintBorderColor, colourCodec());
        c.field("HintShadowColor", &H::HintShadowColor, colourCodec());
        // The hint's font is a nested group described by the shared font table, apart from the
        // label's own Font.
        c.nestedField("HintFont", &H::HintFont, fontTable());
        c.field("HintPauseTime", &H::HintPauseTime, integerCodec());
        c.field("HintHidePauseTime", &H::HintHidePauseTime, integerCodec());
        c.field("HintShortPauseTime", &H::HintShortPauseTime, integerCodec());
        return c.build(customHintLabelOrder, customHintLabelCopied);
    }();
    return table;
}
