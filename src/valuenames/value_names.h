#pragma once

#include <QString>

#include <optional>

// Text forms of the enumerated settings of pages and objects, shared by the
// property grid, the object text blocks and the templates. Values are the
// ordinals of the enumerations named below. Reading compares texts exactly:
// letter case and blanks count, so "center" is not "Center".

// "True" / "False"; any other text is false. Every reader of a stored
// Boolean text goes by this one rule, so that the player and the designer
// never take the same file two ways.
QString truthToText(bool value);
bool textToTruth(const QString& text);
// The value of exactly "True" or "False"; nothing for any other text, for
// the formats that refuse what they do not know.
std::optional<bool> truthOfText(const QString& text);

// Horizontal alignment: 0 left, 1 right, 2 centre. Other values: "Center";
// other texts: 0.
QString alignmentToText(int value);
int textToAlignment(const QString& text);

// Vertical text layout: 0 top, 1 centre, 2 bottom. Other texts (the grid's
// lower-case "top" among them): 0.
QString layoutToText(int value);
int textToLayout(const QString& text);

// Character case of an edit field: 0 normal, 1 upper case, 2 lower case.
// Other texts: 0.
QString charCaseToText(int value);
int textToCharCase(const QString& text);

// Border style of an edit field, memo or rich text: 0 none, 1 single.
// Every text but "None" is single.
QString editBorderStyleToText(int value);
int textToEditBorderStyle(const QString& text);

// Scroll bars: 0 none, 1 horizontal, 2 vertical, 3 both. Other texts: 0.
QString scrollBarsToText(int value);
int textToScrollBars(const QString& text);

// Cursor numbers: 0 default, -21 hand point, -20 help. Any other cursor is
// written as "Default"; other texts: 0.
constexpr int crDefault = 0;
constexpr int crHelp = -20;
constexpr int crHandPoint = -21;
QString cursorToText(int cursor);
int textToCursor(const QString& text);

// Font style set, bit 0 bold to bit 3 strike-out, written as the bracketed
// list of the set bit numbers ("[0, 2]"). Bits above the four flags are not
// font styles and are not written. Any text other than the sixteen exact
// lists is the empty set.
constexpr int fontBold = 1 << 0;
constexpr int fontItalic = 1 << 1;
constexpr int fontUnderline = 1 << 2;
constexpr int fontStrikeOut = 1 << 3;
QString fontStyleToText(int styles);
int textToFontStyle(const QString& text);

// TImageButtonLayout: bbsImageLeft .. bbsImageStretch (0..5). Other texts: 0.
QString imageButtonLayoutToText(int value);
int textToImageButtonLayout(const QString& text);

// TImageButtonStyle: bbsDefault, bbsFlat, bbsBorderNone. Other texts: 0.
QString imageButtonStyleToText(int value);
int textToImageButtonStyle(const QString& text);

// TTextureMode: tmTiled, tmStretched, tmCenter, tmNormal. Other values:
// "Tiled"; other texts: 0 (tiled).
QString textureModeToText(int value);
int textToTextureMode(const QString& text);

// TBackGroundMode: bmTiled, bmStretched, bmCenter, bmNormal. Same texts as
// the texture mode but other values give an empty text and other texts 2
// (centre).
QString backgroundModeToText(int value);
int textToBackgroundMode(const QString& text);

// TAAQuality: aqHigh, aqNormal, aqLow, aqNone. Other values: "aqNone", which
// reads back as 3 like any other text.
QString qualityToText(int value);
int textToQuality(const QString& text);

// TGradualStyle: gsLeftToRight .. gsCenterToTB (0..5). Other values:
// "gsLeftToRight", which reads back as 0 like any other text.
QString gradualStyleToText(int value);
int textToGradualStyle(const QString& text);

// Slide show background picture layout: bmpNone, bmpTiled, bmpStretched,
// bmpCentered. Other values: an empty text; other texts: 3 (centred).
QString slideShowBackImageStyleToText(int value);
int textToSlideShowBackImageStyle(const QString& text);

// TMBevelShape: bsa_Box .. bsa_RoundRect (0..8). Other values: an empty
// text; other texts: 0.
QString bevelShapeToText(int value);
int textToBevelShape(const QString& text);

// TMBevelStyle: bsy_Lowered, bsy_Raised. Other values: "Lowered"; every text
// but "Raised" is lowered.
QString bevelStyleToText(int value);
int textToBevelStyle(const QString& text);

// TMFillStyle: fsSolid .. fsGradientLeftRightMiddle (0..15). Other values:
// an empty text; other texts: 0.
QString bevelFillStyleToText(int value);
int textToBevelFillStyle(const QString& text);
