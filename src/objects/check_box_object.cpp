/*
 * Builds the check box's property table on first use, from the platform's entries, those shared by
 * check controls and three of its own. Checked and State are two views of one three-way value,
 * reached through accessors instead of members.
 */
#include "check_box_object.h"

#include "control_catalogue.h"
#include "kind_entries.h"

namespace {

// State has to stay behind Checked in this list, because reading assigns properties in the order
// the text gives them and the later one overrides the earlier.
const char* const checkBoxOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, TabStop, "
    "Action, Alignment, AllowGrayed, Anchors, BiDiMode, Caption, Checked, Color, Constraints, "
    "Ctl3D, DragCursor, DragKind, DragMode, Enabled, Font, ParentBiDiMode, ParentColor, "
    "ParentCtl3D, ParentFont, ParentShowHint, PopupMenu, ShowHint, State, TabOrder, Visible, "
    "WordWrap, Sound, SoundType, SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, "
    "SoundUpType, CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, DSound, "
    "DDesign, DColor, ClickAction, Files, Parameter, StartDirectory, Close, TOrder, NeedCheck, "
    "ErrorCaption, ErrorInformation, CursorFile, CommentName";

} // namespace

const TPropTable& checkBoxTable()
{
    static const TPropTable table = [] {
        using C = TMyCheckBox;
        TPropCatalogue<C> c;
        addControlBase(c);
        addCheckControl(c);
        c.field("AllowGrayed", &C::AllowGrayed, booleanCodec(), storedUnless(false));
        // Checked and State both tell the state; State, read last, decides.
        c.accessor<bool>(
            "Checked", [](const C& box) { return box.State() == cbChecked; },
            [](C& box, const bool& v) { box.setState(v ? cbChecked : cbUnchecked); },
            booleanCodec(), storedUnless(false));
        // A grayed box reads as Checked false, which is left out, so only State cbGrayed carries
        // it. The cast back from the number needs the names in enumerator order: 0 unchecked, 1
        // checked, 2 grayed.
        c.accessor<int>(
            "State", [](const C& box) { return int(box.State()); },
            [](C& box, const int& v) { box.setState(TCheckBoxState(v)); },
            enumCodec({"cbUnchecked", "cbChecked", "cbGrayed"}), storedUnless(int(cbUnchecked)));
        // State tells grayed from checked.
        return c.build(checkBoxOrder, checkControlCopied(QStringLiteral("State")));
    }();
    return table;
}
