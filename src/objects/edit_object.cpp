/*
 * Builds the table that ties property names of component text to an edit control. Its own members
 * are bound directly, shared setting groups come in through include(), and platform properties
 * that the program does not act on are registered as kept values. The catalogue is then built with
 * two name lists, one for the order and one for what a copy takes.
 */
#include "edit_object.h"

#include "control_catalogue.h"
#include "group_catalogues.h"
#include "kind_entries.h"

namespace {

// The shared groups also offer ClickFiles and NeedCheck, which this order does not name; the click
// target goes by Files here.
const char* const editOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, TabStop, "
    "Anchors, AutoSelect, AutoSize, BevelEdges, BevelInner, BevelKind, BevelOuter, BiDiMode, "
    "BorderStyle, CharCase, Color, Constraints, Ctl3D, DragCursor, DragKind, DragMode, Enabled, "
    "Font, HideSelection, ImeMode, ImeName, MaxLength, OEMConvert, ParentBiDiMode, ParentColor, "
    "ParentCtl3D, ParentFont, ParentShowHint, PasswordChar, PopupMenu, ReadOnly, ShowHint, "
    "TabOrder, Text, Visible, Sound, SoundType, SoundOut, SoundOutType, SoundDown, "
    "SoundDownType, SoundUp, SoundUpType, CommentText, CommentViewer, GraphicComment, "
    "GraphicCommentViewer, DSound, DDesign, DColor, ClickAction, Files, Parameter, "
    "StartDirectory, Close, TOrder, RetryTime, AccurateText, ErrorCaption, ErrorInformation, "
    "FailedCaption, FailedInformation, CursorFile, CommentName";

// Position and size are not in the list, so a copy does not take them from its source. The first
// part ends with a comma because copiedGroups() continues the list.
QString editCopied()
{
    return QStringLiteral("CommentName, Text, Font, BorderStyle, Color, CharCase, MaxLength, "
                          "PasswordChar, TabOrder, AccurateText, RetryTime, ErrorCaption, "
                          "ErrorInformation, FailedCaption, FailedInformation, Cursor, CursorFile, "
                          "ShowHint, DSound, DDesign, DColor, Hint, ") +
           copiedGroups();
}

// A character travels as a string of one character; the null character
// means none and is not written.
TCodec<QChar> characterCodec()
{
    const TCodec<QString> strings = stringCodec();
    return {[strings](const QChar& c) { return strings.toDfm(QString(c)); },
            [strings](const TDfmValue& value) {
                const QString text = strings.fromDfm(value);
                if (text.size() != 1)
                    throw TDfmError(0, QStringLiteral("'%1' is not a single character").arg(text));
                return text.front();
            }};
}

// The platform's edit box properties that the program keeps without acting on.
void addEditPlatform(TPropCatalogue<TMyEdit>& c)
{
    const QStringList bevelCuts{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    c.kept("AutoSelect", booleanCodec(), true);
    c.kept("AutoSize", booleanCodec(), true);
    // 15 is 1 + 2 + 4 + 8, one bit for each of the four edges.
    c.kept("BevelEdges", setCodec({"beLeft", "beTop", "beRight", "beBottom"}), 15);
    // The default is a position in the identifier list: 2 is bvRaised here, and the 1 of
    // BevelOuter is bvLowered. Reordering a list would change what its default means.
    c.kept("BevelInner", enumCodec(bevelCuts), 2);
    c.kept("BevelKind", enumCodec({"bkNone", "bkTile", "bkSoft", "bkFlat"}), 0);
    c.kept("BevelOuter", enumCodec(bevelCuts), 1);
    c.kept("BorderStyle", enumCodec({"bsNone", "bsSingle"}), 1);
    c.kept("CharCase", enumCodec({"ecNormal", "ecUpperCase", "ecLowerCase"}), 0);
    c.kept("HideSelection", booleanCodec(), true);
    c.kept("ImeMode",
           enumCodec({"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
                      "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"}),
           3);
    c.kept("ImeName", stringCodec(), QString());
    c.kept("OEMConvert", booleanCodec(), false);
}

} // namespace

const TPropTable& editTable()
{
    // A function-local static is built once, on the first call, so later calls return a reference
    // to the same table.
    static const TPropTable table = [] {
        using E = TMyEdit;
        TPropCatalogue<E> c;
        addControlBase(c);
        addEditPlatform(c);
        c.field("Color", &E::Color, colourCodec());
        c.nestedField("Font", &E::Font, fontTable());
        c.field("MaxLength", &E::MaxLength, integerCodec(), storedUnless(0));
        c.field("PasswordChar", &E::PasswordChar, characterCodec(), storedUnless(QChar()));
        c.field("ReadOnly", &E::ReadOnly, booleanCodec(), storedUnless(false));
        // The text is reached through the control's own functions instead of a data member, so a
        // value that is read goes through setText().
        c.accessor<QString>(
            "Text", [](const E& e) { return e.text(); },
            [](E& e, const QString& v) { e.setText(v); }, stringCodec(), storedWhenNotEmpty());
        c.include(soundCatalogue(), &E::sounds);
        c.include(commentCatalogue(), &E::comments);
        c.include(designCatalogue(), &E::design);
        c.include(clickCatalogue(), &E::click);
        c.include(formCheckCatalogue(), &E::check);
        c.field("RetryTime", &E::RetryTime, integerCodec());
        addPresetText(c, "AccurateText", &E::AccurateText);
        addPresetText(c, "FailedCaption", &E::FailedCaption);
        addPresetText(c, "FailedInformation", &E::FailedInformation);
        addIdentity(c);
        return c.build(editOrder, editCopied());
    }();
    return table;
}
