/*
 * Builds the tables of the nested text settings, from small ones up to whole label and text
 * settings. Shadow, gradual and texture sit inside the font effect, which sits inside the text
 * paint. Paint and look are kept as catalogues, so that larger settings inherit their entries:
 * labels and texts take the look, hot links the paint alone. Each table is a local static that
 * builds what it refers to on first use, so callers need no set order.
 */
#include "text_effect_tables.h"

#include "enum_field.h"
#include "kind_entries.h"
#include "nested_tables.h"

namespace {

template <class S> using Catalogue = TPropCatalogue<S>;

// The declared default of every setting is what a fresh S holds.
template <class S, class V>
void addSetting(Catalogue<S>& c, const QString& name, V S::*member, TCodec<V> codec)
{
    // The default is read from a temporary S, so it follows the initialisers of the settings
    // class. Changing one there also changes what is left out of files, and older files without
    // the property then read as the new value.
    c.field(name, member, std::move(codec), storedUnless(S{}.*member));
}

template <class S, class E>
void addEnumSetting(Catalogue<S>& c, const QString& name, E S::*member, QStringList identifiers)
{
    // The rule compares plain ints, whatever enumeration type E is.
    addEnumField(c, name, member, std::move(identifiers),
                 storedUnless(static_cast<int>(S{}.*member)));
}

// Kept as a catalogue because a finished table offers no way to inherit its entries.
const Catalogue<TTextPaint>& textPaintCatalogue()
{
    static const Catalogue<TTextPaint> catalogue = [] {
        Catalogue<TTextPaint> c;
        // The entry refers to the other table by pointer, which holds because that table is a
        // static and is never moved.
        c.nestedField("FontEffect", &TTextPaint::FontEffect, fontEffectTable());
        addSetting(c, "BackColor", &TTextPaint::BackColor, colourCodec());
        // Pictures go through addPicture() and take no default from a fresh object, unlike the
        // settings around them.
        addPicture(c, "BackGround", &TTextPaint::BackGround);
        addEnumSetting(c, "BackGroundMode", &TTextPaint::BackGroundMode,
                       {"bmTiled", "bmStretched", "bmCenter", "bmNormal"});
        return c;
    }();
    return catalogue;
}

const Catalogue<TTextLook>& textLookCatalogue()
{
    static const Catalogue<TTextLook> catalogue = [] {
        Catalogue<TTextLook> c;
        // The inherited rules compare with a fresh TTextPaint. Should TTextLook start with another
        // value for one of these members, the rule would not notice.
        c.inherit(textPaintCatalogue());
        addSetting(c, "Transparent", &TTextLook::Transparent, booleanCodec());
        addEnumSetting(c, "Alignment", &TTextLook::Alignment, textAlignmentIdents());
        addEnumSetting(c, "Quality", &TTextLook::Quality, qualityIdents());
        return c;
    }();
    return catalogue;
}

} // namespace

QStringList textAlignmentIdents()
{
    // Value order, not reading order: taCenter comes last, so counting from 0 it is 2 and
    // taRightJustify is 1.
    return {"taLeftJustify", "taRightJustify", "taCenter"};
}

QStringList qualityIdents()
{
    // Value order, from the finest quality down to none.
    return {"aqHigh", "aqNormal", "aqLow", "aqNone"};
}

const TPropTable& shadowTable()
{
    static const TPropTable table = [] {
        using S = TShadowSettings;
        Catalogue<S> c;
        addSetting(c, "Enabled", &S::Enabled, booleanCodec());
        addSetting(c, "Blur", &S::Blur, integerCodec());
        addSetting(c, "Alpha", &S::Alpha, integerCodec());
        addSetting(c, "Color", &S::Color, colourCodec());
        addSetting(c, "OffsetX", &S::OffsetX, integerCodec());
        addSetting(c, "OffsetY", &S::OffsetY, integerCodec());
        // No list of copied names is given, so a shadow is copied whole, as are the other settings
        // here except the text settings.
        return c.build("Enabled, Blur, Alpha, Color, OffsetX, OffsetY");
    }();
    return table;
}

const TPropTable& gradualTable()
{
    static const TPropTable table = [] {
        using S = TGradualSettings;
        Catalogue<S> c;
        addSetting(c, "Enabled", &S::Enabled, booleanCodec());
        // The position gives the value: counting from 0, gsTopToBottom is 2 and gsCenterToTB is 5.
        addEnumSetting(c, "Style", &S::Style,
                       {"gsLeftToRight", "gsRightToLeft", "gsTopToBottom", "gsBottomToTop",
                        "gsCenterToLR", "gsCenterToTB"});
        addSetting(c, "StartColor", &S::StartColor, colourCodec());
        addSetting(c, "EndColor", &S::EndColor, colourCodec());
        return c.build("Enabled, Style, StartColor, EndColor");
    }();
    return table;
}

const TPropTable& textureTable()
{
    static const TPropTable table = [] {
        using S = TTextureSettings;
        Catalogue<S> c;
        addSetting(c, "Enabled", &S::Enabled, booleanCodec());
        // The same four choices as BackGroundMode, but with their own tm prefix, so the two lists
        // can't be shared.
        addEnumSetting(c, "Mode", &S::Mode, {"tmTiled", "tmStretched", "tmCenter", "tmNormal"});
        addPicture(c, "Picture", &S::Picture);
        return c.build("Enabled, Mode, Picture");
    }();
    return table;
}

const TPropTable& fontEffectTable()
{
    static const TPropTable table = [] {
        using S = TFontEffect;
        Catalogue<S> c;
        // Shadow has an Alpha and a Blur as well; only the path tells FontEffect.Shadow.Blur from
        // FontEffect.Blur.
        c.nestedField("Shadow", &S::Shadow, shadowTable());
        c.nestedField("Gradual", &S::Gradual, gradualTable());
        c.nestedField("Texture", &S::Texture, textureTable());
        addSetting(c, "Alpha", &S::Alpha, integerCodec());
        addSetting(c, "Blur", &S::Blur, integerCodec());
        addSetting(c, "Angle", &S::Angle, integerCodec());
        addSetting(c, "Noise", &S::Noise, integerCodec());
        addSetting(c, "Spray", &S::Spray, integerCodec());
        addSetting(c, "Outline", &S::Outline, booleanCodec());
        addSetting(c, "HorzMirror", &S::HorzMirror, booleanCodec());
        addSetting(c, "VertMirror", &S::VertMirror, booleanCodec());
        return c.build("Shadow, Gradual, Texture, Alpha, Blur, Angle, Noise, Spray, Outline, "
                       "HorzMirror, VertMirror");
    }();
    return table;
}

const TPropTable& textPaintTable()
{
    // build() leaves the shared catalogue as it was, so the others can still inherit from it
    // whichever table is built first.
    static const TPropTable table =
        textPaintCatalogue().build("FontEffect, BackColor, BackGround, BackGroundMode");
    return table;
}

const TPropTable& labelEffectTable()
{
    static const TPropTable table = [] {
        using S = TLabelEffect;
        Catalogue<S> c;
        c.inherit(textLookCatalogue());
        // The order string decides the write order, not the order of adding: Layout is added last
        // here but written second.
        addEnumSetting(c, "Layout", &S::Layout, {"tlTop", "tlCenter", "tlBottom"});
        return c.build("Transparent, Layout, Alignment, Quality, FontEffect, BackColor, "
                       "BackGround, BackGroundMode");
    }();
    return table;
}

const TPropTable& textSettingsTable()
{
    static const TPropTable table = [] {
        using S = TTextSettings;
        Catalogue<S> c;
        c.inherit(textLookCatalogue());
        addSetting(c, "WordWrap", &S::WordWrap, booleanCodec());
        addSetting(c, "RowPitch", &S::RowPitch, integerCodec());
        // Stored whenever there are lines, without a comparison to a fresh object.
        c.nestedField<QStringList>("Lines", &S::Lines, stringsTable(),
                                   [](const S& s) { return !s.Lines.isEmpty(); });
        addEnumSetting(c, "LabelEffect", &S::LabelEffect, {"leOnlyALine", "leUntilNextLabel"});
        // A copied Text takes all but the reach of its label formatting.
        return c.build("WordWrap, RowPitch, Lines, Transparent, Alignment, Quality, FontEffect, "
                       "LabelEffect, BackColor, BackGround, BackGroundMode",
                       "WordWrap, RowPitch, Lines, Transparent, Alignment, Quality, FontEffect, "
                       "BackColor, BackGround, BackGroundMode");
    }();
    return table;
}

const TPropTable& hotLinkTable()
{
    static const TPropTable table = [] {
        using S = THotLinkSettings;
        Catalogue<S> c;
        // Inherits the paint, not the look, so a hot link has no Transparent, Alignment or
        // Quality.
        c.inherit(textPaintCatalogue());
        addSetting(c, "Fade", &S::Fade, booleanCodec());
        addSetting(c, "FadeDelay", &S::FadeDelay, integerCodec());
        addSetting(c, "Color", &S::Color, colourCodec());
        addSetting(c, "UnderLine", &S::UnderLine, booleanCodec());
        return c.build("Fade, FadeDelay, Color, UnderLine, FontEffect, BackColor, BackGround, "
                       "BackGroundMode");
    }();
    return table;
}
