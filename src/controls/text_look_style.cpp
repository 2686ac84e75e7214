/*
 * Translates the stored text settings into the style that the glyph painter takes. effectTextStyle
 * fills in font, backdrop and quality and leaves the glyph part to glyphEffectsOf; both send
 * enumeration values through mapped, which catches numbers out of range.
 */
#include "text_look_style.h"

namespace {

// The enumeration value `value` when it lies in 0 ... last, else `fallback`.
template <class Target, class Source> Target mapped(Source value, Target last, Target fallback)
{
    // The number itself is carried over, so both enumerations must list their values in the same
    // order and `last` must be the highest. A stored 9 with a last value of 5 gives the fallback.
    const int index = static_cast<int>(value);
    return index >= 0 && index <= static_cast<int>(last) ? static_cast<Target>(index) : fallback;
}

TGlyphEffects glyphEffectsOf(const TFontEffect& effect, TColor fontColour)
{
    TGlyphEffects glyphs;
    glyphs.colour = toQColor(fontColour);
    glyphs.alpha = effect.Alpha;
    glyphs.blur = effect.Blur;
    glyphs.angle = effect.Angle;
    glyphs.noise = effect.Noise;
    glyphs.spray = effect.Spray;
    glyphs.outline = effect.Outline;
    glyphs.horzMirror = effect.HorzMirror;
    glyphs.vertMirror = effect.VertMirror;
    const TShadowSettings& shadow = effect.Shadow;
    // Filled by position: the order must match the target's members.
    glyphs.shadow = {shadow.Enabled,         shadow.Blur,    shadow.Alpha,
                     toQColor(shadow.Color), shadow.OffsetX, shadow.OffsetY};
    const TGradualSettings& gradual = effect.Gradual;
    glyphs.gradient = {
        gradual.Enabled,
        mapped(gradual.Style, TGlyphGradient::CenterToTB, TGlyphGradient::LeftToRight),
        toQColor(gradual.StartColor), toQColor(gradual.EndColor)};
    const TTextureSettings& texture = effect.Texture;
    glyphs.texture = {texture.Enabled,
                      mapped(texture.Mode, TPictureFit::Normal, TPictureFit::Tiled),
                      texture.Picture.image()};
    return glyphs;
}

} // namespace

// Quality and transparency come separately because TTextPaint has neither, which lets a
// THotLinkSettings serve as `paint` too.
TEffectTextStyle effectTextStyle(const TFont& font, const TTextPaint& paint, TAAQuality quality,
                                 bool transparent)
{
    TEffectTextStyle style;
    style.font = font.toQFont();
    style.glyphs = glyphEffectsOf(paint.FontEffect, font.Color);
    style.backdrop = {transparent, toQColor(paint.BackColor), paint.BackGround.image(),
                      mapped(paint.BackGroundMode, TPictureFit::Normal, TPictureFit::Center)};
    style.quality = mapped(quality, TTextQuality::None, TTextQuality::None);
    return style;
}
