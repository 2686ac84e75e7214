/*
 * Builds the property table of TMyRadioButton on first use and keeps it for the program's life.
 * Entries shared with other controls go in first, then Checked; build() takes the write order and
 * the names that a copy takes.
 */
#include "radio_button_object.h"

#include "control_catalogue.h"
#include "kind_entries.h"

namespace {

// The pieces join into one string, so each but the last must end in a comma and a space.
const char* const radioButtonOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Action, "
    "Alignment, Anchors, BiDiMode, Caption, Checked, Color, Constraints, Ctl3D, DragCursor, "
    "DragKind, DragMode, Enabled, Font, ParentBiDiMode, ParentColor, ParentCtl3D, ParentFont, "
    "ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible, WordWrap, Sound, "
    "SoundType, SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, "
    "CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, CursorFile, DSound, "
    "DDesign, DColor, ClickAction, Files, Parameter, StartDirectory, Close, TOrder, NeedCheck, "
    "ErrorCaption, ErrorInformation, CommentName";

} // namespace

const TPropTable& radioButtonTable()
{
    static const TPropTable table = [] {
        using R = TMyRadioButton;
        TPropCatalogue<R> c;
        addControlBase(c);
        addCheckControl(c);
        // Goes through the getter and setter instead of a member pointer, so reading a file runs
        // setChecked() like any other change.
        c.accessor<bool>(
            "Checked", [](const R& r) { return r.isChecked(); },
            [](R& r, const bool& v) { r.setChecked(v); }, booleanCodec(), storedUnless(false));
        return c.build(radioButtonOrder, checkControlCopied(QStringLiteral("Checked")));
    }();
    return table;
}
