/*
 * Saves media players and slide shows as text blocks with abbreviated keys and builds new ones
 * from such blocks. Writing and reading of a kind go through the same table, so changing an entry
 * affects both saving and loading. Each table starts from the kind's property table and then ties
 * a stored key to a property name and a codec for its value. Reading creates the object, fills it
 * from the block, clears its caption and calls Loaded last.
 */
#include "keyed_media.h"

#include "keyed_common_keys.h"
#include "media_player_object.h"
#include "slide_show_object.h"

namespace {

// Cursor, hint and hint switch.
template <class T> void addPointerKeys(TKeyedTable<T>& t)
{
    // Both tables call this, so a key added here enters the blocks of both kinds.
    addCursorKey(t, "  CU = ");
    t.key("  HI = ", "Hint", stringKey());
    t.key("  SH = ", "ShowHint", truthKey());
}

// From the comment text to the close switch.
template <class T> void addCommentSoundClickKeys(TKeyedTable<T>& t)
{
    // ClickFiles comes right after this run in both tables but stays outside it, because its key
    // differs: CLICKFILE for the media player, F for the slide show.
    t.key("  COT = ", "CommentText", stringKey());
    t.key("  COV = ", "CommentViewer", stringKey());
    t.key("  COMN = ", "CommentName", stringKey());
    t.key("  GCV = ", "GraphicCommentViewer", stringKey());
    t.key("  SOUND = ", "SoundType", stringKey());
    addMoreSoundKeys(t, "  SOUNDOUT = ", "  SOUNDDOWN = ", "  SOUNDUP = ");
    t.key("  CLI = ", "ClickAction", stringKey());
    t.key("  CLO = ", "Close", truthKey());
}

const TKeyedTable<TMyMediaPlayer>& mediaPlayerKeys()
{
    // The lambda runs once, on the first call, and the language makes concurrent first calls wait
    // for it. Later calls return the same constant table.
    static const TKeyedTable<TMyMediaPlayer> table = [] {
        TKeyedTable<TMyMediaPlayer> t(mediaPlayerTable());
        t.name("  N = ");
        addPlaceKeys(t, "  L = ", "  T = ", "  W = ", "  H = ");
        t.key("  A = ", "AutoPlay", truthKey());
        t.key("  B = ", "Border", truthKey());
        t.key("  AU = ", "AutoRewind", truthKey());
        addPointerKeys(t);
        // The same key F means ClickFiles in the slide show, so this entry cannot move into a
        // shared helper.
        t.key("  F = ", "Files", stringKey()); // the media file
        t.key("  CUF = ", "CursorFile", stringKey());
        addCommentSoundClickKeys(t);
        t.key("  CLICKFILE = ", "ClickFiles", stringKey());
        t.key("  P = ", "Parameter", stringKey());
        t.picture("  GCO = ", "GraphicComment");
        t.key("  V = ", "VisibleM", truthKey());
        return t;
    }();
    return table;
}

// "P" stands for Play and, later in the block, for Parameter: the first
// stored "P" is read as Play and the second as Parameter.
const TKeyedTable<TMySlideShow>& slideShowKeys()
{
    static const TKeyedTable<TMySlideShow> table = [] {
        TKeyedTable<TMySlideShow> t(slideShowTable());
        t.name("  N = ");
        addPlaceKeys(t, "  L = ", "  T = ", "  W = ", "  H = ");
        t.key("  PP = ", "PicPath", stringKey());
        t.key("  IS = ", "ImageStyle", stringKey());
        t.key("  SM = ", "ShowMode", stringKey());
        t.key("  S = ", "StyleName", stringKey());
        t.key("  B = ", "Border", truthKey());
        t.key("  BIS = ", "BackImageStyle",
              enumKey(slideShowBackImageStyleToText, textToSlideShowBackImageStyle));
        t.key("  BC = ", "BackColor", namedColourKey());
        t.key("  SE = ", "Step", integerKey());
        t.key("  IN = ", "Interval", integerKey());
        t.key("  DE = ", "Delay", integerKey());
        t.key("  EX = ", "ExactTiming", truthKey());
        t.key("  RE = ", "Reverse", truthKey());
        // Keep this ahead of the Parameter entry: with the two swapped, the stored truth value of
        // Play would be read as the Parameter text.
        t.key("  P = ", "Play", truthKey());
        t.key("  V = ", "VisibleM", truthKey());
        addPointerKeys(t);
        t.key("  CUF = ", "CursorFile", stringKey());
        addCommentSoundClickKeys(t);
        t.key("  F = ", "ClickFiles", stringKey());
        t.key("  P = ", "Parameter", stringKey());
        t.picture("  GraphicComment = ", "GraphicComment");
        return t;
    }();
    return table;
}

// Object is the class that gets created and Component the one the table is written for, so Object
// must derive from Component as well as from QWidget.
template <class Object, class Component>
std::unique_ptr<QWidget> readMediaPanel(const TObjectBlock& block, const TKeyedReadRequest& request,
                                        const TKeyedTable<Component>& keys)
{
    TKeyedReadContext context = readContext(request, true);
    // A media picture folder in the settings replaces the one readContext chose; an empty setting
    // leaves that choice alone. The context has to be complete before the read below uses it.
    if (!request.settings.mediaPictureFolder.isEmpty())
        context.pictureFolder = request.settings.mediaPictureFolder;
    auto panel = std::make_unique<Object>();
    keys.read(*panel, block, context);
    // Clearing after the read removes a caption set during construction or reading, and Loaded
    // then runs with the caption already empty.
    panel->setCaption(QString());
    panel->Loaded();
    return panel;
}

} // namespace

QString writeMediaPlayerBlock(TMyMediaPlayer& player, const TBlockWriteSettings& settings)
{
    return mediaPlayerKeys().writeBlock(player, QStringLiteral("TMMediaPlayer"), settings);
}

std::unique_ptr<QWidget> readMediaPlayerBlock(const TObjectBlock& block,
                                              const TKeyedReadRequest& request)
{
    return readMediaPanel<TMMediaPlayer>(block, request, mediaPlayerKeys());
}

QString writeSlideShowBlock(TMySlideShow& show, const TBlockWriteSettings& settings)
{
    return slideShowKeys().writeBlock(show, QStringLiteral("TMSlideShow"), settings);
}

std::unique_ptr<QWidget> readSlideShowBlock(const TObjectBlock& block,
                                            const TKeyedReadRequest& request)
{
    return readMediaPanel<TMSlideShow>(block, request, slideShowKeys());
}
