/*
 * Builds the property table of an image button once, on first use. Fonts, pictures and gaps are
 * tied to the button's own members, while sounds, comments and the click action come from shared
 * catalogues bound to its member structs. The catalogue is then built with an order list and a
 * list of the names that a copy takes.
 */
#include "image_button_object.h"

#include "control_catalogue.h"
#include "group_catalogues.h"
#include "kind_entries.h"

namespace {

const char* const imageButtonOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Font, "
    "Visible, FontIn, FontOut, FontDown, ButtonLayout, Caption, ImageNormal, ImageDown, "
    "ImageOver, ButtonStyle, Margin, Spacing, Sound, SoundType, SoundOut, SoundOutType, "
    "SoundDown, SoundDownType, SoundUp, SoundUpType, CommentText, CommentViewer, "
    "GraphicComment, GraphicCommentViewer, CursorFile, Slide, ButtomType, ClickAction, Files, "
    "Parameter, StartDirectory, Close, Enabled, CommentName, ShowHint";

// Leaves out position, size, Slide, ButtomType and Enabled, so a copy does not take them from its
// source.
QString imageButtonCopied()
{
    return QStringLiteral("CommentName, Caption, ButtonStyle, Font, FontIn, FontOut, FontDown, "
                          "ImageNormal, ImageDown, ImageOver, Hint, ShowHint, Margin, Spacing, "
                          "ButtonLayout, CursorFile, ") +
           copiedGroups();
}

} // namespace

const TPropTable& imageButtonTable()
{
    static const TPropTable table = [] {
        using B = TMyImageButton;
        TPropCatalogue<B> c;
        addControlBase(c);
        c.nestedField("Font", &B::Font, fontTable());
        addHoverFonts(c);
        // The identifiers have to stand in the order of the enumeration's values, since the codec
        // goes by position. The stretch layout counts as the default and is not written.
        c.field("ButtonLayout", &B::ButtonLayout,
                enumCodec({"bbsImageLeft", "bbsImageRight", "bbsImageTop", "bbsImageBottom",
                           "bbsImageMiddle", "bbsImageStretch"}),
                storedUnless(int(bbsImageStretch)));
        c.field("Caption", &B::Caption, stringCodec(), storedWhenNotEmpty());
        addPicture(c, "ImageNormal", &B::ImageNormal);
        addPicture(c, "ImageDown", &B::ImageDown);
        addPicture(c, "ImageOver", &B::ImageOver);
        c.field("ButtonStyle", &B::ButtonStyle,
                enumCodec({"bbsDefault", "bbsFlat", "bbsBorderNone"}),
                storedUnless(int(bbsDefault)));
        // Both gaps are left out of the text when they equal DefaultGap, so a new button has to
        // start with that value for an absent entry to read back unchanged.
        c.field("Margin", &B::Margin, integerCodec(), storedUnless(B::DefaultGap));
        c.field("Spacing", &B::Spacing, integerCodec(), storedUnless(B::DefaultGap));
        c.include(soundCatalogue(), &B::sounds);
        c.include(commentCatalogue(), &B::comments);
        c.field("Slide", &B::Slide, booleanCodec());
        addPresetText(c, "ButtomType", &B::ButtomType);
        c.include(clickCatalogue(), &B::click);
        // A disabled button looks disabled, so the flag acts on the widget
        // instead of being kept.
        c.accessor<bool>(
            "Enabled", [](const B& b) { return !b.testAttribute(Qt::WA_ForceDisabled); },
            [](B& b, const bool& enabled) { b.setEnabled(enabled); }, booleanCodec(),
            storedUnless(true));
        addIdentity(c);
        return c.build(imageButtonOrder, imageButtonCopied());
    }();
    return table;
}
