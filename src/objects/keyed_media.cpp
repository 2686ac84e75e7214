#include "keyed_media.h"

#include "keyed_common_keys.h"
#include "media_player_object.h"
#include "slide_show_object.h"

namespace {

// Cursor, hint and hint switch.
template <class T> void addPointerKeys(TKeyedTable<T>& t)
{
    addCursorKey(t, "  CU = ");
    addHintKey(t, "  HI = ");
    t.template field<bool>("  SH = ", showHintOf<T>, truthKey());
}

// From the comment text to the close switch.
template <class T> void addCommentSoundClickKeys(TKeyedTable<T>& t)
{
    t.template field<QString>("  COT = ", commentTextOf<T>, stringKey());
    t.template field<QString>("  COV = ", commentViewerOf<T>, stringKey());
    t.template field<QString>("  COMN = ", commentNameOf<T>, stringKey());
    t.template field<QString>("  GCV = ", graphicCommentViewerOf<T>, stringKey());
    t.template field<QString>("  SOUND = ", soundTypeOf<T>, stringKey());
    addMoreSoundKeys(t, "  SOUNDOUT = ", "  SOUNDDOWN = ", "  SOUNDUP = ");
    t.template field<QString>("  CLI = ", clickActionOf<T>, stringKey());
    t.template field<bool>("  CLO = ", closeOf<T>, truthKey());
}

template <class T> void addButtonBarKey(TKeyedTable<T>& t)
{
    t.template field<bool>(
        "  V = ", [](T& m) -> bool& { return m.VisibleM; }, truthKey());
}

template <class T> void addBorderKey(TKeyedTable<T>& t)
{
    t.template field<bool>(
        "  B = ", [](T& m) -> bool& { return m.Border; }, truthKey());
}

const TKeyedTable<TMyMediaPlayer>& mediaPlayerKeys()
{
    using M = TMyMediaPlayer;
    static const TKeyedTable<M> table = [] {
        TKeyedTable<M> t;
        addNameKey(t, "  N = ");
        addPlaceKeys(t, "  L = ", "  T = ", "  W = ", "  H = ");
        t.field<bool>(
            "  A = ", [](M& m) -> bool& { return m.AutoPlay; }, truthKey());
        addBorderKey(t);
        t.field<bool>(
            "  AU = ", [](M& m) -> bool& { return m.AutoRewind; }, truthKey());
        addPointerKeys(t);
        t.field<QString>(
            "  F = ", [](M& m) -> QString& { return m.Files; }, stringKey());
        t.field<QString>("  CUF = ", cursorFileOf<M>, stringKey());
        addCommentSoundClickKeys(t);
        t.field<QString>("  CLICKFILE = ", clickFilesOf<M>, stringKey());
        t.field<QString>("  P = ", parameterOf<M>, stringKey());
        t.picture("  GCO = ", graphicCommentOf<M>);
        addButtonBarKey(t);
        return t;
    }();
    return table;
}

// "P" stands for Play and, later in the block, for Parameter: the first
// stored "P" is read as Play and the second as Parameter.
const TKeyedTable<TMySlideShow>& slideShowKeys()
{
    using S = TMySlideShow;
    static const TKeyedTable<S> table = [] {
        TKeyedTable<S> t;
        addNameKey(t, "  N = ");
        addPlaceKeys(t, "  L = ", "  T = ", "  W = ", "  H = ");
        t.field<QString>(
            "  PP = ", [](S& s) -> QString& { return s.PicPath; }, stringKey());
        t.field<QString>(
            "  IS = ", [](S& s) -> QString& { return s.ImageStyle; }, stringKey());
        t.field<QString>(
            "  SM = ", [](S& s) -> QString& { return s.ShowMode; }, stringKey());
        t.field<QString>(
            "  S = ", [](S& s) -> QString& { return s.StyleName; }, stringKey());
        addBorderKey(t);
        t.field<TBackImageStyle>(
            "  BIS = ", [](S& s) -> TBackImageStyle& { return s.BackImageStyle; },
            enumKey<TBackImageStyle>(slideShowBackImageStyleToText, textToSlideShowBackImageStyle));
        t.field<TColor>(
            "  BC = ", [](S& s) -> TColor& { return s.BackColor; }, namedColourKey());
        t.field<int>(
            "  SE = ", [](S& s) -> int& { return s.Step; }, integerKey());
        t.field<int>(
            "  IN = ", [](S& s) -> int& { return s.Interval; }, integerKey());
        t.field<int>(
            "  DE = ", [](S& s) -> int& { return s.Delay; }, integerKey());
        t.field<bool>(
            "  EX = ", [](S& s) -> bool& { return s.ExactTiming; }, truthKey());
        t.field<bool>(
            "  RE = ", [](S& s) -> bool& { return s.Reverse; }, truthKey());
        t.field<bool>(
            "  P = ", [](S& s) -> bool& { return s.Play; }, truthKey());
        addButtonBarKey(t);
        addPointerKeys(t);
        t.field<QString>("  CUF = ", cursorFileOf<S>, stringKey());
        addCommentSoundClickKeys(t);
        t.field<QString>("  F = ", clickFilesOf<S>, stringKey());
        t.field<QString>("  P = ", parameterOf<S>, stringKey());
        t.picture("  GraphicComment = ", graphicCommentOf<S>);
        return t;
    }();
    return table;
}

template <class Object, class Component>
std::unique_ptr<QWidget> readMediaPanel(const TObjectBlock& block, const TKeyedReadRequest& request,
                                        const TKeyedTable<Component>& keys)
{
    TKeyedReadContext context = readContext(request, true);
    if (!request.settings.mediaPictureFolder.isEmpty())
        context.pictureFolder = request.settings.mediaPictureFolder;
    auto panel = std::make_unique<Object>();
    keys.read(*panel, block, context);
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
