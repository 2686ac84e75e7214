/*
 * Saves a scrolling text with its nested effect settings as a keyed block and builds a new one
 * from such a block. The table starts empty, without a property table behind it, so its entries
 * reach their values through functions that return a reference into the object. Small helpers add
 * the entries group by group, and the order of those calls is the order of the table. Reading
 * fills the object, sets the scroll step and DDesign by the kind of reader, and calls Loaded last.
 */
#include "keyed_scroll_text.h"

#include "keyed_common_keys.h"
#include "scroll_text_object.h"

#include <initializer_list>
#include <utility>

namespace {

using S = TMyAScrollText;

// Returns the object itself, so that its own members can go through addGroupKeys just like those
// of a nested settings group.
S& textOf(S& s)
{
    return s;
}
TTextPaint& paintOf(S& s)
{
    return s.Effect;
}
TFontEffect& fontEffectOf(S& s)
{
    return s.Effect.FontEffect;
}
TShadowSettings& shadowOf(S& s)
{
    return s.Effect.FontEffect.Shadow;
}
TGradualSettings& gradualOf(S& s)
{
    return s.Effect.FontEffect.Gradual;
}
TTextureSettings& textureOf(S& s)
{
    return s.Effect.FontEffect.Texture;
}

// Members of one settings group under their keys, all of one value type.
template <class G, class V>
void addGroupKeys(TKeyedTable<S>& t, G& (*group)(S&),
                  std::initializer_list<std::pair<const char*, V G::*>> keys,
                  const TKeyCodec<V>& codec)
{
    // Each entry keeps the group function and a copy of the member pointer, and combines them only
    // when it is given an object. For "  E.S.B = " that means shadowOf(s).*(&Shadow::Blur), which
    // is s.Effect.FontEffect.Shadow.Blur. Nothing refers to the key list after this call, so a
    // temporary list is fine.
    for (const auto& [keyLine, member] : keys)
        t.field<V>(
            keyLine, [group, field = member](S& s) -> V& { return group(s).*field; }, codec);
}

void addLayoutKeys(TKeyedTable<S>& t)
{
    t.field<int>(
        "  AL = ", [](S& s) -> int& { return s.Alignment; },
        enumKey<int>(alignmentToText, textToAlignment));
    // One call takes members of a single value type, so a run of keys is split wherever the type
    // changes. SCT fills DStep, which the reader later uses as the scroll step.
    addGroupKeys<S, int>(t, textOf,
                         {{"  RO = ", &S::RowPitch},
                          {"  RC = ", &S::RepeatCount},
                          {"  RD = ", &S::RepeatDelay},
                          {"  SCD = ", &S::ScrollDelay},
                          {"  SCT = ", &S::DStep},
                          {"  HE = ", &S::HeadSpace},
                          {"  TR = ", &S::TailSpace}},
                         integerKey());
    addGroupKeys<S, bool>(t, textOf, {{"  WO = ", &S::WordWrap}, {"  FI = ", &S::Fade}},
                          truthKey());
    // FadeHeight is an integer but stays apart from the integers above, which keeps FID right
    // after the Fade switch FI.
    t.field<int>(
        "  FID = ", [](S& s) -> int& { return s.FadeHeight; }, integerKey());
}

void addEffectKeys(TKeyedTable<S>& t)
{
    // This key has no blank after the equals sign, unlike most of its neighbours. It is part of
    // the stored format, so do not even out the spacing.
    t.field<TAAQuality>(
        "  Q =", [](S& s) -> TAAQuality& { return s.Quality; },
        enumKey<TAAQuality>(qualityToText, textToQuality));
    addGroupKeys<TTextPaint, TColor>(t, paintOf, {{"  E.BC = ", &TTextPaint::BackColor}},
                                     colourKey());
    addGroupKeys<TTextPaint, TBackGroundMode>(
        t, paintOf, {{"  E.BGM = ", &TTextPaint::BackGroundMode}},
        enumKey<TBackGroundMode>(backgroundModeToText, textToBackgroundMode));

    using Shadow = TShadowSettings;
    // The middle letter of an effect key tells the group: S for the shadow, G for the gradual, T
    // for the texture and O for the font effect itself.
    addGroupKeys<Shadow, bool>(t, shadowOf, {{"  E.S.E = ", &Shadow::Enabled}}, truthKey());
    addGroupKeys<Shadow, TColor>(t, shadowOf, {{"  E.S.C = ", &Shadow::Color}}, colourKey());
    addGroupKeys<Shadow, int>(t, shadowOf,
                              {{"  E.S.B = ", &Shadow::Blur},
                               {"  E.S.A = ", &Shadow::Alpha},
                               {"  E.S.X = ", &Shadow::OffsetX},
                               {"  E.S.Y = ", &Shadow::OffsetY}},
                              integerKey());

    using Gradual = TGradualSettings;
    addGroupKeys<Gradual, bool>(t, gradualOf, {{"  E.G.E = ", &Gradual::Enabled}}, truthKey());
    // EN is the end colour, since E already stands for Enabled in this group.
    addGroupKeys<Gradual, TColor>(
        t, gradualOf, {{"  E.G.S = ", &Gradual::StartColor}, {"  E.G.EN = ", &Gradual::EndColor}},
        colourKey());
    addGroupKeys<Gradual, TGradualStyle>(
        t, gradualOf, {{"  E.G.T = ", &Gradual::Style}},
        enumKey<TGradualStyle>(gradualStyleToText, textToGradualStyle));

    using Texture = TTextureSettings;
    addGroupKeys<Texture, bool>(t, textureOf, {{"  E.T.E = ", &Texture::Enabled}}, truthKey());
    addGroupKeys<Texture, TTextureMode>(
        t, textureOf, {{"  E.T.M = ", &Texture::Mode}},
        enumKey<TTextureMode>(textureModeToText, textToTextureMode));

    using Effect = TFontEffect;
    addGroupKeys<Effect, int>(t, fontEffectOf,
                              {{"  E.O.B = ", &Effect::Blur},
                               {"  E.O.A = ", &Effect::Alpha},
                               {"  E.O.AN = ", &Effect::Angle},
                               {"  E.O.N = ", &Effect::Noise},
                               {"  E.O.S = ", &Effect::Spray}},
                              integerKey());
    addGroupKeys<Effect, bool>(t, fontEffectOf,
                               {{"  E.O.O = ", &Effect::Outline},
                                {"  E.O.H = ", &Effect::HorzMirror},
                                {"  E.O.V = ", &Effect::VertMirror}},
                               truthKey());
}

void addPictureKeys(TKeyedTable<S>& t)
{
    // Each picture entry names two places in the object: the picture itself and the string that
    // belongs to it. The suffixes B and T keep the two files of one object apart, and true lets an
    // object template hold them in its own folder.
    t.picture(
        "  E.BG = ", [](S& s) -> TPicture& { return s.Effect.BackGround; }, {"B", true},
        [](S& s) -> QString& { return s.BackGroundS; });
    t.picture(
        "  E.T.T = ", [](S& s) -> TPicture& { return s.Effect.FontEffect.Texture.Picture; },
        {"T", true}, [](S& s) -> QString& { return s.TexturePicS; });
}

const TKeyedTable<S>& scrollTextKeys()
{
    static const TKeyedTable<S> table = [] {
        TKeyedTable<S> t;
        addNameKey(t, "  N = ");
        addPlaceKeys(t, "  L = ", "  T = ", "  W = ", "  H = ");
        addFontKeys(t, {"  F.N = ", "  F.C = ", "  F.S = ", "  F.CH = ", "  F.ST = "});
        addLayoutKeys(t);
        addCursorKey(t, "  CU = ");
        addHintKey(t, "  HI=");
        t.field<bool>("  SH =", showHintOf<S>, truthKey());
        t.field<QString>("  ST = ", soundTypeOf<S>, stringKey());
        // S is the Sound switch and ST above is SoundType, whereas F.S and F.ST belong to the
        // font.
        t.field<bool>("  S = ", soundOf<S>, truthKey());
        addEffectKeys(t);
        t.field<QString>("  CLI = ", clickActionOf<S>, stringKey());
        t.field<bool>("  CLO = ", closeOf<S>, truthKey());
        t.field<QString>("  F = ", clickFilesOf<S>, stringKey());
        t.field<QString>("  P = ", parameterOf<S>, stringKey());
        t.text([](S& s) { return s.Lines; }, [](S& s, const QStringList& v) { s.Lines = v; }, true);
        // The pictures come after the text lines, away from the other effect keys, so they have a
        // helper of their own.
        addPictureKeys(t);
        addMoreSoundKeys(t, "  SoundOut = ", "  SoundDown = ", "  SoundUp = ");
        t.field<QString>(
            "  TextBack = ", [](S& s) -> QString& { return s.TextBack; }, stringKey());
        t.field<QString>("  CommentText = ", commentTextOf<S>, stringKey());
        t.field<QString>("  CommentViewer = ", commentViewerOf<S>, stringKey());
        t.field<QString>("  CommentName = ", commentNameOf<S>, stringKey());
        t.field<QString>("  GraphicCommentViewer = ", graphicCommentViewerOf<S>, stringKey());
        // With false, a template that has its own folder does not keep this picture beside itself.
        // For an object "Text1" picturePlace then gives the stem "Text1" without the G; with no
        // template folder it gives the prefix followed by "Text1G".
        t.picture("  GraphicComment = ", graphicCommentOf<S>, {"G", false});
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
    // Set before the read, because the picture entries are handled during it. The other readers
    // here leave this folder as readContext returns it.
    context.templatePictureFolder = request.settings.templateGroupFolder;
    auto text = std::make_unique<TMScrollText>();
    scrollTextKeys().read(*text, block, context);
    const bool player = request.settings.reader == TBlockReader::Player;
    // No key fills ScrollStep, so it has to be copied from DStep once the block is read. A stored
    // SCT of 2 gives a step of 2 in the player; other readers keep the step the object was created
    // with.
    if (player)
        text->ScrollStep = text->DStep;
    // Assigned for every reader, true in the player and false elsewhere, so it replaces whatever
    // value was there before.
    text->design.DDesign = player;
    text->Loaded();
    return text;
}
