/*
 * Describes the label's properties for storing and copying, and registers the label class under
 * its name. The table gathers entries from shared helpers and catalogues, adds the few that are
 * the label's own, and is then built with two name lists: one for the order and one for what a
 * copy takes. A new property therefore needs a look at both lists as well as at the entries.
 */
#include "label_object.h"

#include "class_registry.h"
#include "control_catalogue.h"
#include "kind_entries.h"

namespace {

// Adjacent literals are joined with nothing between them, so each piece except the last must end
// with a comma and a blank, or two names would run together.
const char* const labelOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Align, "
    "Alignment, Anchors, AutoSize, BiDiMode, Caption, Color, Constraints, DragCursor, DragKind, "
    "DragMode, Enabled, FocusControl, Font, ParentBiDiMode, ParentColor, ParentFont, "
    "ParentShowHint, PopupMenu, ShowAccelChar, ShowHint, Transparent, Layout, Visible, WordWrap, "
    "FontIn, FontOut, FontDown, FontInColor, FontOutColor, FontDownColor, Sound, SoundType, "
    "SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, CaptionBack, "
    "CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, DSound, DDesign, DColor, "
    "ClickAction, Files, Parameter, StartDirectory, Close, WindowsMoveHandle, CursorFile, "
    "CommentName";

// CaptionBack travels with the caption: a copy with an empty saved caption
// would lose its caption once it has shown a comment.
QString labelCopied()
{
    // The closing comma and blank are needed because copiedGroups() is appended directly. Position
    // and size are not among the names listed here.
    return QStringLiteral("CommentName, Caption, CaptionBack, AutoSize, Transparent, Cursor, "
                          "CursorFile, Font, FontIn, FontOut, FontDown, FontInColor, FontOutColor, "
                          "FontDownColor, DSound, DDesign, DColor, Hint, ShowHint, Align, "
                          "Alignment, Layout, Color, WordWrap, WindowsMoveHandle, ") +
           copiedGroups();
}

} // namespace

const TPropTable& labelTable()
{
    static const TPropTable table = [] {
        using L = TMyLabel;
        TPropCatalogue<L> c;
        addControlBase(c);
        addLabelPlatform(c);
        addHoverFonts(c);
        c.field("FontInColor", &L::FontInColor, colourCodec());
        c.field("FontOutColor", &L::FontOutColor, colourCodec());
        c.field("FontDownColor", &L::FontDownColor, colourCodec());
        c.include(soundCatalogue(), &L::sounds);
        // An empty CaptionBack is not stored.
        c.field("CaptionBack", &L::CaptionBack, stringCodec(), storedWhenNotEmpty());
        c.include(commentCatalogue(), &L::comments);
        c.include(designCatalogue(), &L::design);
        c.include(clickCatalogue(), &L::click);
        c.field("WindowsMoveHandle", &L::WindowsMoveHandle, booleanCodec());
        addIdentity(c);
        return c.build(labelOrder, labelCopied());
    }();
    return table;
}

void registerLabelClasses(std::vector<TClassInfo>& classes)
{
    // The table function itself is passed, not its result. The new entry goes after those already
    // in the list.
    classes.push_back(describeClass<TMLabel, TMyLabel>("TMLabel", labelTable));
}
