#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

// Everything the effect text renderer needs to know about how a text looks.
// Percentages run from 0 to 100; values outside are brought into range when
// drawing, so any stored value draws something.

// How a picture covers an area: repeated from the top left, stretched over
// it, once in its middle, or once at its top left.
enum class TPictureFit { Tiled, Stretched, Center, Normal };

// Where a two-colour gradient across the glyphs starts and ends. The centre
// directions start in the middle and end at both edges.
enum class TGlyphGradient {
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop,
    CenterToLR,
    CenterToTB
};

// Anti-aliasing levels, smoothest first; None draws hard edges.
enum class TTextQuality { High, Normal, Low, None };

struct TEffectShadow {
    bool enabled = false;
    int blur = 0;    // percent
    int alpha = 100; // percent
    QColor colour = Qt::black;
    int offsetX = 0;
    int offsetY = 0;

    friend bool operator==(const TEffectShadow&, const TEffectShadow&) = default;
};

struct TEffectGradient {
    bool enabled = false;
    TGlyphGradient direction = TGlyphGradient::LeftToRight;
    QColor start = Qt::white;
    QColor end = Qt::black;

    friend bool operator==(const TEffectGradient&, const TEffectGradient&) = default;
};

// A picture that fills the glyphs instead of a colour. Parts of the glyphs
// that a Center or Normal picture leaves uncovered keep the glyph colour.
struct TEffectTexture {
    bool enabled = false;
    TPictureFit fit = TPictureFit::Tiled;
    QImage picture;

    friend bool operator==(const TEffectTexture&, const TEffectTexture&) = default;
};

struct TGlyphEffects {
    QColor colour = Qt::black; // used where no gradient or texture fills the glyphs
    int alpha = 100;           // percent
    int blur = 0;              // percent of the font's pixel size
    int angle = 0;             // degrees, counter-clockwise
    int noise = 0;             // grain strength, 0 to 255
    int spray = 0;             // percent: how far glyph pixels scatter
    bool outline = false;      // draw the glyphs' outlines only
    bool horzMirror = false;   // mirrored left to right
    bool vertMirror = false;   // upside down
    TEffectShadow shadow;
    TEffectGradient gradient;
    TEffectTexture texture;

    friend bool operator==(const TGlyphEffects&, const TGlyphEffects&) = default;
};

// What lies behind the text: nothing when transparent, else the colour with
// the picture over it.
struct TTextBackdrop {
    bool transparent = true;
    QColor colour = Qt::white;
    QImage picture;
    TPictureFit fit = TPictureFit::Center;

    friend bool operator==(const TTextBackdrop&, const TTextBackdrop&) = default;
};

// Where the text block sits: horizontal alignment of the lines and of the
// block, vertical alignment of the block, a margin all round, extra pixels
// between lines and whether long lines wrap at the area's width.
struct TTextPlacement {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    int border = 0;
    int rowPitch = 0;
    bool wordWrap = false;

    friend bool operator==(const TTextPlacement&, const TTextPlacement&) = default;
};

struct TEffectTextStyle {
    QFont font; // underline and strike-out are drawn as part of the glyphs
    TGlyphEffects glyphs;
    TTextBackdrop backdrop;
    TTextPlacement placement;
    TTextQuality quality = TTextQuality::High;

    friend bool operator==(const TEffectTextStyle&, const TEffectTextStyle&) = default;
};
