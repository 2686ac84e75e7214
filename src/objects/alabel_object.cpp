/*
 * Builds the ALabel property table once, on the first call, and returns that same table
 * afterwards. The entries come from the helper that ALinkLabel uses too; what is settled here is
 * their order and the copied list.
 */
#include "alabel_object.h"

#include "anti_aliased_entries.h"

const TPropTable& alabelTable()
{
    // A local static is initialised once, even when several threads arrive together.
    static const TPropTable table = [] {
        TPropCatalogue<TMyALabel> c;
        addAntiAliasedLabelEntries(c);
        return c.build(
            "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, "
            "Drag, ParentEffect, Align, Anchors, Constraints, Enabled, ShowHint, PopupMenu, "
            "Visible, AutoSize, Border, Caption, Font, Effect, BackGroundS, TexturePicS, Sound, "
            "SoundType, SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, "
            "CaptionBack, CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, "
            "DSound, DDesign, DColor, ClickAction, Files, Parameter, StartDirectory, Close, "
            "WindowsMoveHandle, CursorFile, CommentName",
            antiAliasedLabelCopied());
    }();
    return table;
}
