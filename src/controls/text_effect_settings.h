#pragma once

#include "platform/colour.h"
#include "platform/picture.h"

#include <QStringList>

// Settings of the anti-aliased text controls (ALabel, ALinkLabel, Text,
// ScrollText). A freshly made settings object holds the values a new control
// starts with; the component text leaves out every setting still at them.
// Opacities are percentages, 100 being opaque.

enum TGradualStyle {
    gsLeftToRight,
    gsRightToLeft,
    gsTopToBottom,
    gsBottomToTop,
    gsCenterToLR,
    gsCenterToTB
};
enum TTextureMode { tmTiled, tmStretched, tmCenter, tmNormal };
enum TBackGroundMode { bmTiled, bmStretched, bmCenter, bmNormal };
enum TAAQuality { aqHigh, aqNormal, aqLow, aqNone };
// How far a Text object's label formatting reaches.
enum TLabelEffectReach { leOnlyALine, leUntilNextLabel };

struct TShadowSettings {
    bool Enabled = true;
    int Blur = 3;
    int Alpha = 70;
    TColor Color = clBlack;
    int OffsetX = 2;
    int OffsetY = 2;

    friend bool operator==(const TShadowSettings&, const TShadowSettings&) = default;
};

// A colour gradient across the glyphs.
struct TGradualSettings {
    bool Enabled = false;
    TGradualStyle Style = gsLeftToRight;
    TColor StartColor = clWhite;
    TColor EndColor = clBlack;

    friend bool operator==(const TGradualSettings&, const TGradualSettings&) = default;
};

// A picture that fills the glyphs.
struct TTextureSettings {
    bool Enabled = false;
    TTextureMode Mode = tmTiled;
    TPicture Picture;

    friend bool operator==(const TTextureSettings&, const TTextureSettings&) = default;
};

struct TFontEffect {
    TShadowSettings Shadow;
    TGradualSettings Gradual;
    TTextureSettings Texture;
    int Alpha = 100;
    int Blur = 0;
    int Angle = 0; // degrees, counter-clockwise
    int Noise = 0;
    int Spray = 0;
    bool Outline = false;
    bool HorzMirror = false;
    bool VertMirror = false;

    friend bool operator==(const TFontEffect&, const TFontEffect&) = default;
};

// What a text is painted with: the glyph effects and what lies behind them.
struct TTextPaint {
    TFontEffect FontEffect;
    TColor BackColor = clWhite;
    TPicture BackGround;
    TBackGroundMode BackGroundMode = bmCenter;

    friend bool operator==(const TTextPaint&, const TTextPaint&) = default;
};

// TTextPaint placed in the control's area.
struct TTextLook : TTextPaint {
    bool Transparent = true;
    int Alignment = 0; // left, right, centre
    TAAQuality Quality = aqHigh;

    friend bool operator==(const TTextLook&, const TTextLook&) = default;
};

// The Effect of an ALabel or ALinkLabel.
struct TLabelEffect : TTextLook {
    int Layout = 0; // top, centre, bottom

    friend bool operator==(const TLabelEffect&, const TLabelEffect&) = default;
};

// The Text of a Text object: its lines and how they are set.
struct TTextSettings : TTextLook {
    bool WordWrap = true;
    int RowPitch = 0; // extra pixels between lines
    QStringList Lines;
    TLabelEffectReach LabelEffect = leOnlyALine;

    friend bool operator==(const TTextSettings&, const TTextSettings&) = default;
};

// The look an ALinkLabel takes while the mouse is over it; Fade blends into
// it over FadeDelay milliseconds.
struct THotLinkSettings : TTextPaint {
    bool Fade = true;
    int FadeDelay = 200;
    TColor Color = clBlue; // the font's colour
    bool UnderLine = true;

    friend bool operator==(const THotLinkSettings&, const THotLinkSettings&) = default;
};
