/*
 * Builds the property table that describes an image control, once, on the first call. A catalogue
 * starts from the entries shared by picture controls, takes the image's own pictures, texts and
 * flags, and then the entries of four groups held as members. The last step combines it with two
 * name lists, one giving the order of the properties and one naming those that are copied. Callers
 * share the one finished table by reference.
 */
#include "image_object.h"

#include "group_catalogues.h"
#include "kind_entries.h"
#include "picture_control_table.h"

namespace {

// The adjacent literals join into one string, so each piece but the last must end with a comma and
// a blank, or two names would fuse. DisplayStyle stands behind AutoSize, Center and Stretch, so in
// this order its setter runs after theirs.
const char* const imageOrder =
    "Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Align, "
    "Anchors, AutoSize, Center, Constraints, DragCursor, DragKind, DragMode, Enabled, "
    "IncrementalDisplay, ParentShowHint, Picture, PopupMenu, Proportional, ShowHint, Stretch, "
    "Transparent, Visible, PictureDown, PictureIn, PictureOut, DisplayStyle, Sound, SoundType, "
    "SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, CommentText, "
    "CommentViewer, GraphicComment, GraphicCommentViewer, DSound, DDesign, ClickAction, Files, "
    "Parameter, StartDirectory, Close, PicUpS, PicDownS, Supported, WindowsMoveHandle, "
    "SelectPic, CursorFile, CommentName";

// A function, since the group names are only joined on at run time. The comma and blank after
// WindowsMoveHandle keep it apart from the first of them.
QString imageCopied()
{
    return QStringLiteral("CommentName, AutoSize, Align, Stretch, Center, DisplayStyle, "
                          "Transparent, Picture, PictureIn, PictureOut, PictureDown, PicUpS, "
                          "PicDownS, DSound, DDesign, Hint, ShowHint, CursorFile, "
                          "WindowsMoveHandle, ") +
           copiedGroups();
}

} // namespace

const TPropTable& imageTable()
{
    // A local static is initialised once even when threads race for it, and the returned reference
    // stays good until the program ends.
    static const TPropTable table = [] {
        using I = TMyImage;
        TPropCatalogue<I> c;
        c.inherit(pictureControlCatalogue());
        addPicture(c, "PictureDown", &I::PictureDown);
        addPicture(c, "PictureIn", &I::PictureIn);
        addPicture(c, "PictureOut", &I::PictureOut);
        // Written even when emptied, like the other preset texts; reading it
        // also switches the sizing flags read before it.
        c.accessor<QString>(
            "DisplayStyle", [](const I& image) { return image.DisplayStyle; },
            [](I& image, const QString& style) { image.setDisplayStyle(style); }, stringCodec(),
            storedAlways<QString>());
        // Each group catalogue describes the group alone; the member pointer leads from the image
        // to its own instance of that group.
        c.include(soundCatalogue(), &I::sounds);
        c.include(commentCatalogue(), &I::comments);
        c.include(designCatalogue(), &I::design);
        c.include(clickCatalogue(), &I::click);
        c.field("PicUpS", &I::PicUpS, stringCodec(), storedWhenNotEmpty());
        c.field("PicDownS", &I::PicDownS, stringCodec(), storedWhenNotEmpty());
        c.field("Supported", &I::Supported, booleanCodec());
        c.field("WindowsMoveHandle", &I::WindowsMoveHandle, booleanCodec());
        c.field("SelectPic", &I::SelectPic, integerCodec());
        addIdentity(c);
        return c.build(imageOrder, imageCopied());
    }();
    return table;
}
