/*
 * Builds the property table of TMyAText on first use: shared anti-aliased and sizing entries, then
 * the nested text settings and TextBack.
 */
#include "text_object.h"

#include "anti_aliased_entries.h"

// Fonts and Labels, the text pack's collections of named formats, are left
// out: component text here has no collection values.
const TPropTable& textTable()
{
    static const TPropTable table = [] {
        using T = TMyAText;
        TPropCatalogue<T> c;
        addAntiAliasedEntries(c);
        addSizingEntries(c);
        // Most of the wording and look lies below this entry, under paths such as Text.WordWrap or
        // Text.FontEffect.Shadow.Blur. A copy takes Text, but within it only what
        // textSettingsTable() marks.
        c.nestedField("Text", &T::Text, textSettingsTable());
        c.field("TextBack", &T::TextBack, stringCodec(), storedWhenNotEmpty());
        return c.build(
            "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, "
            "Drag, ParentEffect, Align, Anchors, Constraints, Enabled, ShowHint, PopupMenu, "
            "Visible, AutoSize, Border, Font, Text, BackGroundS, TexturePicS, Sound, SoundType, "
            "SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, TextBack, "
            "CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, DSound, DDesign, "
            "DColor, ClickAction, Files, Parameter, StartDirectory, Close, CursorFile, "
            "CommentName",
            antiAliasedCopied() + u", Text, TextBack, Border");
    }();
    return table;
}
