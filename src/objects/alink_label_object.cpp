/*
 * Builds the ALinkLabel property table on first use. It starts from the entries shared with
 * ALabel, then adds the nested HotLink group and two strings of its own, which also join the end
 * of the copied list.
 */
#include "alink_label_object.h"

#include "anti_aliased_entries.h"

const TPropTable& alinkLabelTable()
{
    static const TPropTable table = [] {
        using L = TMyALinkLabel;
        TPropCatalogue<L> c;
        addAntiAliasedLabelEntries(c);
        // hotLinkTable() describes the members inside HotLink, so the group is read and written
        // through a table of its own.
        c.nestedField("HotLink", &L::HotLink, hotLinkTable());
        c.field("HBackGroundS", &L::HBackGroundS, stringCodec(), storedWhenNotEmpty());
        c.field("HTexturePicS", &L::HTexturePicS, stringCodec(), storedWhenNotEmpty());
        return c.build(
            "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, "
            "Drag, ParentEffect, Align, Anchors, Constraints, Enabled, ShowHint, PopupMenu, "
            "Visible, AutoSize, Border, Caption, Font, Effect, HotLink, BackGroundS, TexturePicS, "
            "HBackGroundS, HTexturePicS, Sound, SoundType, SoundOut, SoundOutType, SoundDown, "
            "SoundDownType, SoundUp, SoundUpType, CaptionBack, CommentText, CommentViewer, "
            "GraphicComment, GraphicCommentViewer, DSound, DDesign, DColor, ClickAction, Files, "
            "Parameter, StartDirectory, Close, WindowsMoveHandle, CursorFile, CommentName",
            antiAliasedLabelCopied() + u", HBackGroundS, HTexturePicS");
    }();
    return table;
}
