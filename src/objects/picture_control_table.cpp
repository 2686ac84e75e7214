/*
 * Describes the plain picture control's properties once, as a catalogue that other classes can
 * build on, and turns that catalogue into the control's own table. The table is built from the
 * catalogue on first use, so neither depends on the start-up order of other globals.
 */
#include "picture_control_table.h"

#include "control_catalogue.h"
#include "kind_entries.h"

namespace {

// Each name here must be offered by the catalogue, or build() throws std::logic_error on the first
// call.
const char* const pictureControlOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Align, "
    "Anchors, AutoSize, Center, Constraints, DragCursor, DragKind, DragMode, Enabled, "
    "IncrementalDisplay, ParentShowHint, Picture, PopupMenu, Proportional, ShowHint, Stretch, "
    "Transparent, Visible";

} // namespace

const TPropCatalogue<TImage>& pictureControlCatalogue()
{
    static const TPropCatalogue<TImage> catalogue = [] {
        using I = TImage;
        TPropCatalogue<I> c;
        addControlBase(c);
        // False counts as the declared default, so the property is written only when true.
        c.field("AutoSize", &I::AutoSize, booleanCodec(), storedUnless(false));
        c.field("Center", &I::Center, booleanCodec(), storedUnless(false));
        c.field("IncrementalDisplay", &I::IncrementalDisplay, booleanCodec(), storedUnless(false));
        addPicture(c, "Picture", &I::Picture);
        c.field("Proportional", &I::Proportional, booleanCodec(), storedUnless(false));
        c.field("ShowHint", &I::ShowHint, booleanCodec(), storedUnless(false));
        c.field("Stretch", &I::Stretch, booleanCodec(), storedUnless(false));
        c.field("Transparent", &I::Transparent, booleanCodec(), storedUnless(false));
        return c;
    }();
    return catalogue;
}

const TPropTable& pictureControlTable()
{
    // No copy list is passed, so no entry is marked as copied and copyProperties() takes nothing
    // through this table.
    static const TPropTable table = pictureControlCatalogue().build(pictureControlOrder);
    return table;
}
