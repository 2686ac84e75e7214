#include "keyed_scroll_text.h"

#include "keyed_common_keys.h"
#include "scroll_text_object.h"

#include <initializer_list>
#include <utility>

namespace {

using S = TMyAScrollText;

// Keys of properties of one value type, at paths that begin alike.
template <class V>
void addKeys(TKeyedTable<S>& t, const QString& pathPrefix,
             std::initializer_list<std::pair<const char*, const char*>> keys,
             const TKeyCodec<V>& codec)
{
    for (const auto& [keyLine, name] : keys)
        t.key(keyLine, pathPrefix + QLatin1String(name), codec);
}

void addLayoutKeys(TKeyedTable<S>& t)
{
    t.key("  AL = ", "Alignment", enumKey(alignmentToText, textToAlignment));
    addKeys(t, {},
            {{"  RO = ", "RowPitch"},
             {"  RC = ", "RepeatCount"},
             {"  RD = ", "RepeatDelay"},
             {"  SCD = ", "ScrollDelay"},
             {"  SCT = ", "DStep"},
             {"  HE = ", "HeadSpace"},
             {"  TR = ", "TailSpace"}},
            integerKey());
    addKeys(t, {}, {{"  WO = ", "WordWrap"}, {"  FI = ", "Fade"}}, truthKey());
    t.key("  FID = ", "FadeHeight", integerKey());
}

void addEffectKeys(TKeyedTable<S>& t)
{
    t.key("  Q =", "Quality", enumKey(qualityToText, textToQuality));
    t.key("  E.BC = ", "Effect.BackColor", colourKey());
    t.key("  E.BGM = ", "Effect.BackGroundMode",
          enumKey(backgroundModeToText, textToBackgroundMode));

    const QString shadow = QStringLiteral("Effect.FontEffect.Shadow.");
    addKeys(t, shadow, {{"  E.S.E = ", "Enabled"}}, truthKey());
    addKeys(t, shadow, {{"  E.S.C = ", "Color"}}, colourKey());
    addKeys(t, shadow,
            {{"  E.S.B = ", "Blur"},
             {"  E.S.A = ", "Alpha"},
             {"  E.S.X = ", "OffsetX"},
             {"  E.S.Y = ", "OffsetY"}},
            integerKey());

    const QString gradual = QStringLiteral("Effect.FontEffect.Gradual.");
    addKeys(t, gradual, {{"  E.G.E = ", "Enabled"}}, truthKey());
    addKeys(t, gradual, {{"  E.G.S = ", "StartColor"}, {"  E.G.EN = ", "EndColor"}}, colourKey());
    addKeys(t, gradual, {{"  E.G.T = ", "Style"}}, enumKey(gradualStyleToText, textToGradualStyle));

    const QString texture = QStringLiteral("Effect.FontEffect.Texture.");
    addKeys(t, texture, {{"  E.T.E = ", "Enabled"}}, truthKey());
    addKeys(t, texture, {{"  E.T.M = ", "Mode"}}, enumKey(textureModeToText, textToTextureMode));

    const QString effect = QStringLiteral("Effect.FontEffect.");
    addKeys(t, effect,
            {{"  E.O.B = ", "Blur"},
             {"  E.O.A = ", "Alpha"},
             {"  E.O.AN = ", "Angle"},
             {"  E.O.N = ", "Noise"},
             {"  E.O.S = ", "Spray"}},
            integerKey());
    addKeys(t, effect,
            {{"  E.O.O = ", "Outline"}, {"  E.O.H = ", "HorzMirror"}, {"  E.O.V = ", "VertMirror"}},
            truthKey());
}

void addPictureKeys(TKeyedTable<S>& t)
{
    t.picture("  E.BG = ", "Effect.BackGround", {"B", true}, "BackGroundS");
    t.picture("  E.T.T = ", "Effect.FontEffect.Texture.Picture", {"T", true}, "TexturePicS");
}

const TKeyedTable<S>& scrollTextKeys()
{
    static const TKeyedTable<S> table = [] {
        TKeyedTable<S> t(scrollTextTable());
        t.name("  N = ");
        addPlaceKeys(t, "  L = ", "  T = ", "  W = ", "  H = ");
        addFontKeys(t, {"  F.N = ", "  F.C = ", "  F.S = ", "  F.CH = ", "  F.ST = "});
        addLayoutKeys(t);
        addCursorKey(t, "  CU = ");
        t.key("  HI=", "Hint", stringKey());
        t.key("  SH =", "ShowHint", truthKey());
        t.key("  ST = ", "SoundType", stringKey());
        t.key("  S = ", "Sound", truthKey());
        addEffectKeys(t);
        t.key("  CLI = ", "ClickAction", stringKey());
        t.key("  CLO = ", "Close", truthKey());
        t.key("  F = ", "Files", stringKey());
        t.key("  P = ", "Parameter", stringKey());
        t.text("Lines", true);
        addPictureKeys(t);
        addMoreSoundKeys(t, "  SoundOut = ", "  SoundDown = ", "  SoundUp = ");
        t.key("  TextBack = ", "TextBack", stringKey());
        t.key("  CommentText = ", "CommentText", stringKey());
        t.key("  CommentViewer = ", "CommentViewer", stringKey());
        t.key("  CommentName = ", "CommentName", stringKey());
        t.key("  GraphicCommentViewer = ", "GraphicCommentViewer", stringKey());
        t.picture("  GraphicComment = ", "GraphicComment", {"G", false});
        return t;
    }();
    return table;
}

} // namespace

QString writeScrollTextBlock(TMyAScrollText& text, const TBlockWriteSettings& settings)
{
    return scrollTextKeys().writeBlock(text, QStringLiteral("TMScrollText"), settings);
}

std::unique_ptr<QWidget> readScrollTextBlock(const TObjectBlock& block,
                                             const TKeyedReadRequest& request)
{
    TKeyedReadContext context = readContext(request);
    context.templatePictureFolder = request.settings.templateGroupFolder;
    auto text = std::make_unique<TMScrollText>();
    scrollTextKeys().read(*text, block, context);
    const bool player = request.settings.reader == TBlockReader::Player;
    if (player)
        text->ScrollStep = text->DStep;
    text->design.DDesign = player;
    text->Loaded();
    return text;
}
