/*
 * Builds three property tables, each on first use: one for pens, one for brushes and one for the
 * bevel, which nests the other two. The bevel table starts from the platform's entries, adds the
 * bevel's own look, then takes in the shared sound, comment, design and click groups through the
 * members that hold them. The order string and the copied list are given last, when the table is
 * built.
 */
#include "bevel_object.h"

#include "control_catalogue.h"
#include "group_catalogues.h"
#include "kind_entries.h"
#include "object_group_entries.h"

namespace {

// The lists are plain text, so the compiler cannot catch a name that matches no entry.
const char* const bevelOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Brush, "
    "Pen, Align, Anchors, StartColor, EndColor, Constraints, ParentShowHint, Shape, Style, "
    "FillStyle, Visible, Sound, SoundType, SoundOut, SoundOutType, SoundDown, SoundDownType, "
    "SoundUp, SoundUpType, CommentText, CommentViewer, GraphicComment, GraphicCommentViewer, "
    "CursorFile, DSound, DDesign, ClickAction, ClickFiles, Parameter, StartDirectory, Close, "
    "CommentName, WindowsMoveHandle, ShowHint";

// A copied bevel takes its sound switches too.
QString bevelCopied()
{
    // The literal ends in a comma and a blank because soundOrder follows at once. Position, size,
    // Align and Visible are not named, so a copy is not asked to take them.
    return QStringLiteral("CommentName, Brush, Pen, StartColor, EndColor, Shape, FillStyle, "
                          "WindowsMoveHandle, Hint, ShowHint, Style, CursorFile, DSound, DDesign, "
                          "ClickAction, ClickFiles, Close, StartDirectory, Parameter, ") +
           soundOrder + u", " + commentOrder;
}

} // namespace

const TPropTable& penTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TPen> c;
        c.field("Color", &TPen::Color, colourCodec(), storedUnless(clBlack));
        // The place of a name in the list is its value, counting from 0, so pmCopy must stay at 4
        // to match the enumerator used as the unstored value.
        c.field("Mode", &TPen::Mode,
                enumCodec({"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                           "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen",
                           "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"}),
                storedUnless(int(pmCopy)));
        c.field("Style", &TPen::Style,
                enumCodec({"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear",
                           "psInsideFrame", "psUserStyle", "psAlternate"}),
                storedUnless(int(psSolid)));
        // A pen one unit wide is the unstored case; a width of 0 differs from it and is written.
        c.field("Width", &TPen::Width, integerCodec(), storedUnless(1));
        return c.build("Color, Mode, Style, Width");
    }();
    return table;
}

const TPropTable& brushTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TBrush> c;
        // The unstored colour is white for a brush but black for a pen.
        c.field("Color", &TBrush::Color, colourCodec(), storedUnless(clWhite));
        c.field("Style", &TBrush::Style,
                enumCodec({"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                           "bsBDiagonal", "bsCross", "bsDiagCross"}),
                storedUnless(int(bsSolid)));
        return c.build("Color, Style");
    }();
    return table;
}

const TPropTable& bevelTable()
{
    static const TPropTable table = [] {
        using B = TMyBevel;
        TPropCatalogue<B> c;
        addControlBase(c);
        // brushTable() and penTable() build their own statics while this one is still being built.
        // Neither may call bevelTable(), because entering a static's initialiser again from within
        // itself is undefined.
        c.nestedField("Brush", &B::Brush, brushTable());
        c.nestedField("Pen", &B::Pen, penTable());
        c.field("StartColor", &B::StartColor, colourCodec());
        c.field("EndColor", &B::EndColor, colourCodec());
        c.field("Shape", &B::Shape,
                enumCodec({"bsa_Box", "bsa_Frame", "bsa_TopLine", "bsa_BottomLine", "bsa_LeftLine",
                           "bsa_RightLine", "bsa_Spacer", "bsa_Circle", "bsa_RoundRect"}),
                storedUnless(int(bsa_Box)));
        // This Style is the bevel's own; the pen and the brush each have a Style inside their
        // nested tables.
        c.field("Style", &B::Style, enumCodec({"bsy_Lowered", "bsy_Raised"}),
                storedUnless(int(bsy_Lowered)));
        // The order differs from the brush styles: 2 is fsBDiagonal here but bsHorizontal there,
        // so the numbers cannot be passed from one to the other. The last name,
        // fsGradientLeftRightMiddle, is 15.
        c.field("FillStyle", &B::FillStyle,
                enumCodec({"fsSolid", "fsClear", "fsBDiagonal", "fsCross", "fsDiagCross",
                           "fsFDiagonal", "fsHorizontal", "fsVertical", "fsGradientTopBottom",
                           "fsGradientBottomTop", "fsGradientRightLeft", "fsGradientLeftRight",
                           "fsGradientTopBottomMiddle", "fsGradientMiddleTopBottom",
                           "fsGradientMiddleLeftRight", "fsGradientLeftRightMiddle"}),
                storedUnless(int(fsSolid)));
        // Each group's entries are written once against the group's type; the member pointer tells
        // which part of the bevel they act on.
        c.include(soundCatalogue(), &B::sounds);
        c.include(commentCatalogue(), &B::comments);
        c.include(designCatalogue(), &B::design);
        c.include(clickCatalogue(), &B::click);
        c.field("WindowsMoveHandle", &B::WindowsMoveHandle, booleanCodec());
        addIdentity(c);
        return c.build(bevelOrder, bevelCopied());
    }();
    return table;
}
