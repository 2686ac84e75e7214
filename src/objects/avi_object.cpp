/*
 * Builds the property table of the animation control on first use. The entries declared here point
 * at members of TMyAviG, except BorderWidth and Timers, which are only kept as values and drive
 * nothing in the control.
 */
#include "avi_object.h"

#include "control_catalogue.h"
#include "kind_entries.h"

namespace {

const char* const aviOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Align, "
    "Active, Anchors, AutoSize, BorderWidth, Center, Color, CommonAVI, Constraints, FileName, "
    "ParentColor, ParentShowHint, Repetitions, ShowHint, StartFrame, StopFrame, Timers, "
    "Transparent, Visible, Files, CursorFile, CommentName";

} // namespace

const TPropTable& aviTable()
{
    static const TPropTable table = [] {
        using A = TMyAviG;
        TPropCatalogue<A> c;
        addControlBase(c);
        c.field("Active", &A::Active, booleanCodec(), storedUnless(false));
        // For AutoSize, Center and Transparent the unstored value is true, so it is False that
        // gets written.
        c.field("AutoSize", &A::AutoSize, booleanCodec(), storedUnless(true));
        c.kept("BorderWidth", integerCodec(), 0);
        c.field("Center", &A::Center, booleanCodec(), storedUnless(true));
        c.field("Color", &A::Color, colourCodec());
        // The names stand in enumerator order, counting from 0: aviNone is 0 and aviDeleteFile is
        // 8. A name put in the middle would shift those after it.
        c.field(
            "CommonAVI", &A::CommonAVI,
            enumCodec({"aviNone", "aviFindFolder", "aviFindFile", "aviFindComputer", "aviCopyFiles",
                       "aviCopyFile", "aviRecycleFile", "aviEmptyRecycle", "aviDeleteFile"}),
            storedUnless(int(aviNone)));
        c.field("FileName", &A::FileName, stringCodec(), storedWhenNotEmpty());
        c.field("Repetitions", &A::Repetitions, integerCodec(), storedUnless(0));
        // The unstored value is 1 here but 0 for StopFrame.
        c.field("StartFrame", &A::StartFrame, integerCodec(), storedUnless(1));
        c.field("StopFrame", &A::StopFrame, integerCodec(), storedUnless(0));
        c.kept("Timers", booleanCodec(), false);
        c.field("Transparent", &A::Transparent, booleanCodec(), storedUnless(true));
        // Files is marked as a path to a file on disc.
        c.field("Files", &A::Files, stringCodec(), storedWhenNotEmpty())
            .namesOnDisc(TDiscPath::File);
        addIdentity(c);
        return c.build(aviOrder,
                       "CommentName, Files, Transparent, Cursor, CursorFile, ShowHint, Hint");
    }();
    return table;
}
