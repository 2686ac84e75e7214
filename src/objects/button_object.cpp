/*
 * Builds the push button's property table on first use. Platform entries come first, then the
 * caption, the fonts and the shared sound, design, click and comment groups, each tied to the
 * member that holds it. Some platform properties are only kept as values. The order string and the
 * copied list are handed over at the end.
 */
#include "button_object.h"

#include "control_catalogue.h"
#include "group_catalogues.h"
#include "kind_entries.h"

namespace {

const char* const buttonOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Action, "
    "Anchors, BiDiMode, Cancel, Caption, Constraints, Default, DragCursor, DragKind, DragMode, "
    "Enabled, Font, ModalResult, ParentBiDiMode, ParentFont, ParentShowHint, PopupMenu, "
    "ShowHint, TabOrder, TabStop, Visible, WordWrap, FontIn, FontOut, FontDown, Sound, "
    "SoundType, DSound, DDesign, DColor, ButtomType, ClickAction, Files, Parameter, "
    "StartDirectory, Close, SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, "
    "SoundUpType, CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, CursorFile, "
    "CommentName";

// The push button publishes no AutoSize, Align or Color to copy.
QString buttonCopied()
{
    return QStringLiteral("CommentName, Caption, Cursor, CursorFile, Font, FontIn, FontOut, "
                          "FontDown, DSound, DDesign, DColor, Hint, ShowHint, WordWrap, ") +
           copiedGroups();
}

} // namespace

const TPropTable& buttonTable()
{
    static const TPropTable table = [] {
        using B = TMyButton;
        TPropCatalogue<B> c;
        addControlBase(c);
        // Cancel, Default, ModalResult and WordWrap name no member of the button: their values are
        // kept beside it, with the default given here, and setting them does not change how it
        // behaves.
        c.kept("Cancel", booleanCodec(), false);
        addCaption(c);
        c.kept("Default", booleanCodec(), false);
        c.nestedField("Font", &B::Font, fontTable());
        c.kept("ModalResult", integerCodec(), 0);
        c.kept("WordWrap", booleanCodec(), false);
        addHoverFonts(c);
        c.include(soundCatalogue(), &B::sounds);
        c.include(designCatalogue(), &B::design);
        // The property name is spelled ButtomType in the stored text too, so correcting the
        // spelling here would stop existing text from matching.
        addPresetText(c, "ButtomType", &B::ButtomType);
        c.include(clickCatalogue(), &B::click);
        c.include(commentCatalogue(), &B::comments);
        addIdentity(c);
        return c.build(buttonOrder, buttonCopied());
    }();
    return table;
}
