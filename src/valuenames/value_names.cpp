#include "value_names.h"

#include "value_name_table.h"

#include <array>

namespace {

// Texts within each table are distinct, so the order in which a text is
// looked up never changes its value.

constexpr std::array<TValueName, 2> truthRows{{{1, "True"}, {0, "False"}}};
// Reading is strict: "true" and "1" match no row and fall to 0, which textToTruth turns into
// false.
constexpr TValueNameTable truthNames{truthRows, "False", 0};

constexpr std::array<TValueName, 3> alignmentRows{{{0, "Left"}, {1, "Right"}, {2, "Center"}}};
// The two fallbacks point to different alignments: 7 is written as "Center", which reads back as
// 2, while an unknown word such as "Middle" reads as 0, left.
constexpr TValueNameTable alignmentNames{alignmentRows, "Center", 0};

constexpr std::array<TValueName, 3> layoutRows{{{0, "Top"}, {1, "Center"}, {2, "Bottom"}}};
constexpr TValueNameTable layoutNames{layoutRows, "", 0};

constexpr std::array<TValueName, 3> charCaseRows{
    {{0, "Normal"}, {1, "UpperCase"}, {2, "LowerCase"}}};
constexpr TValueNameTable charCaseNames{charCaseRows, "", 0};

constexpr std::array<TValueName, 2> editBorderStyleRows{{{0, "None"}, {1, "Single"}}};
// The text fallback is 1 here, not 0 as in most tables: a misspelt "none" gives a single border,
// and just the exact "None" removes it.
constexpr TValueNameTable editBorderStyleNames{editBorderStyleRows, "", 1};

constexpr std::array<TValueName, 4> scrollBarsRows{
    {{0, "None"}, {1, "Horizontal"}, {2, "Vertical"}, {3, "Both"}}};
constexpr TValueNameTable scrollBarsNames{scrollBarsRows, "", 0};

// Two of these numbers are negative, so they could not serve as array indexes; the search by value
// handles them like any others.
constexpr std::array<TValueName, 3> cursorRows{
    {{crDefault, "Default"}, {crHandPoint, "HandPoint"}, {crHelp, "Help"}}};
constexpr TValueNameTable cursorNames{cursorRows, "Default", crDefault};

// These four bits have the values 1, 2, 4 and 8, so the mask is 15.
constexpr int allFontStyles = fontBold | fontItalic | fontUnderline | fontStrikeOut;
// The rows cover all sixteen combinations of the four flags: one empty, four single, six pairs,
// four triples and the full set. The texts list bit numbers in rising order with a comma and a
// blank, and reading needs that exact form: "[0, 2]" gives 1 + 4 = 5, but "[2, 0]" and "[0,2]"
// match no row and give 0.
constexpr std::array<TValueName, 16> fontStyleRows{{
    {0, "[]"},
    {fontBold, "[0]"},
    {fontItalic, "[1]"},
    {fontUnderline, "[2]"},
    {fontStrikeOut, "[3]"},
    {fontBold | fontItalic, "[0, 1]"},
    {fontBold | fontUnderline, "[0, 2]"},
    {fontBold | fontStrikeOut, "[0, 3]"},
    {fontItalic | fontUnderline, "[1, 2]"},
    {fontItalic | fontStrikeOut, "[1, 3]"},
    {fontUnderline | fontStrikeOut, "[2, 3]"},
    {fontBold | fontItalic | fontUnderline, "[0, 1, 2]"},
    {fontBold | fontItalic | fontStrikeOut, "[0, 1, 3]"},
    {fontBold | fontUnderline | fontStrikeOut, "[0, 2, 3]"},
    {fontItalic | fontUnderline | fontStrikeOut, "[1, 2, 3]"},
    {fontBold | fontItalic | fontUnderline | fontStrikeOut, "[0, 1, 2, 3]"},
}};
constexpr TValueNameTable fontStyleNames{fontStyleRows, "[]", 0};

constexpr std::array<TValueName, 6> imageButtonLayoutRows{{
    {0, "ImageLeft"},
    {1, "ImageRight"},
    {2, "ImageTop"},
    {3, "ImageBottom"},
    {4, "ImageMiddle"},
    {5, "ImageStretch"},
}};
constexpr TValueNameTable imageButtonLayoutNames{imageButtonLayoutRows, "", 0};

constexpr std::array<TValueName, 3> imageButtonStyleRows{
    {{0, "Default"}, {1, "Flat"}, {2, "BorderNone"}}};
constexpr TValueNameTable imageButtonStyleNames{imageButtonStyleRows, "", 0};

// Two tables share these rows and differ in their fallbacks. An unknown word reads as 0, tiled,
// for a texture but as 2, centre, for a background, so the two tables cannot be merged.
constexpr std::array<TValueName, 4> pictureModeRows{
    {{0, "Tiled"}, {1, "Stretched"}, {2, "Center"}, {3, "Normal"}}};
constexpr TValueNameTable textureModeNames{pictureModeRows, "Tiled", 0};
constexpr TValueNameTable backgroundModeNames{pictureModeRows, "", 2};

constexpr std::array<TValueName, 4> qualityRows{
    {{0, "High"}, {1, "Normal"}, {2, "Low"}, {3, "None"}}};
// The fallback text carries a prefix that no row has. Quality 9 is written as "aqNone", which
// finds no row when read and so takes the fallback 3, the same number "None" has. Changing that 3
// would break this round trip.
constexpr TValueNameTable qualityNames{qualityRows, "aqNone", 3};

constexpr std::array<TValueName, 6> gradualStyleRows{{
    {0, "LeftToRight"},
    {1, "RightToLeft"},
    {2, "TopToBottom"},
    {3, "BottomToTop"},
    {4, "CenterToLR"},
    {5, "CenterToTB"},
}};
// As with quality, the prefixed fallback text matches no row: 8 is written as "gsLeftToRight" and
// read back as 0 through the number fallback.
constexpr TValueNameTable gradualStyleNames{gradualStyleRows, "gsLeftToRight", 0};

constexpr std::array<TValueName, 4> slideShowBackImageStyleRows{
    {{0, "None"}, {1, "Tiled"}, {2, "Stretched"}, {3, "Center"}}};
// The numbering differs from pictureModeRows although the words are alike: 1 is "Tiled" here and
// "Stretched" there, and "Center" is 3 here and 2 there. A number from one setting must not be
// passed to the functions of the other.
constexpr TValueNameTable slideShowBackImageStyleNames{slideShowBackImageStyleRows, "", 3};

constexpr std::array<TValueName, 9> bevelShapeRows{{
    {0, "Box"},
    {1, "Frame"},
    {2, "TopLine"},
    {3, "BottomLine"},
    {4, "LeftLine"},
    {5, "RightLine"},
    {6, "Spacer"},
    {7, "Circle"},
    {8, "RoundRect"},
}};
constexpr TValueNameTable bevelShapeNames{bevelShapeRows, "", 0};

constexpr std::array<TValueName, 2> bevelStyleRows{{{0, "Lowered"}, {1, "Raised"}}};
// Both fallbacks agree on lowered: 5 is written as "Lowered" and "raised" in lower case reads as
// 0.
constexpr TValueNameTable bevelStyleNames{bevelStyleRows, "Lowered", 0};

constexpr std::array<TValueName, 16> bevelFillStyleRows{{
    {0, "Solid"},
    {1, "Clear"},
    {2, "BDiagonal"},
    {3, "Cross"},
    {4, "DiagCross"},
    {5, "FDiagonal"},
    {6, "Horizontal"},
    {7, "Vertical"},
    {8, "GradientTopBottom"},
    {9, "GradientBottomTop"},
    {10, "GradientRightLeft"},
    {11, "GradientLeftRight"},
    {12, "GradientTopBottomMiddle"},
    {13, "GradientMiddleTopBottom"},
    {14, "GradientMiddleLeftRight"},
    {15, "GradientLeftRightMiddle"},
}};
constexpr TValueNameTable bevelFillStyleNames{bevelFillStyleRows, "", 0};

} // namespace

QString truthToText(bool value)
{
    return textOfValue(truthNames, value ? 1 : 0);
}
bool textToTruth(const QString& text)
{
    return valueOfText(truthNames, text) != 0;
}
std::optional<bool> truthOfText(const QString& text)
{
    const std::optional<int> value = findValueOfText(truthNames, text);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

QString alignmentToText(int value)
{
    return textOfValue(alignmentNames, value);
}
int textToAlignment(const QString& text)
{
    return valueOfText(alignmentNames, text);
}

QString layoutToText(int value)
{
    return textOfValue(layoutNames, value);
}
int textToLayout(const QString& text)
{
    return valueOfText(layoutNames, text);
}

QString charCaseToText(int value)
{
    return textOfValue(charCaseNames, value);
}
int textToCharCase(const QString& text)
{
    return valueOfText(charCaseNames, text);
}

QString editBorderStyleToText(int value)
{
    return textOfValue(editBorderStyleNames, value);
}
int textToEditBorderStyle(const QString& text)
{
    return valueOfText(editBorderStyleNames, text);
}

QString scrollBarsToText(int value)
{
    return textOfValue(scrollBarsNames, value);
}
int textToScrollBars(const QString& text)
{
    return valueOfText(scrollBarsNames, text);
}

QString cursorToText(int cursor)
{
    return textOfValue(cursorNames, cursor);
}
int textToCursor(const QString& text)
{
    return valueOfText(cursorNames, text);
}

QString fontStyleToText(int styles)
{
    // Without the mask a stray higher bit would lose the whole style: 21 is 16 + 4 + 1 and has no
    // row, so it would be written as "[]". Masked with 15 it becomes 5 and is written as "[0, 2]".
    return textOfValue(fontStyleNames, styles & allFontStyles);
}
int textToFontStyle(const QString& text)
{
    return valueOfText(fontStyleNames, text);
}

QString imageButtonLayoutToText(int value)
{
    return textOfValue(imageButtonLayoutNames, value);
}
int textToImageButtonLayout(const QString& text)
{
    return valueOfText(imageButtonLayoutNames, text);
}

QString imageButtonStyleToText(int value)
{
    return textOfValue(imageButtonStyleNames, value);
}
int textToImageButtonStyle(const QString& text)
{
    return valueOfText(imageButtonStyleNames, text);
}

QString textureModeToText(int value)
{
    return textOfValue(textureModeNames, value);
}
int textToTextureMode(const QString& text)
{
    return valueOfText(textureModeNames, text);
}

QString backgroundModeToText(int value)
{
    return textOfValue(backgroundModeNames, value);
}
int textToBackgroundMode(const QString& text)
{
    return valueOfText(backgroundModeNames, text);
}

QString qualityToText(int value)
{
    return textOfValue(qualityNames, value);
}
int textToQuality(const QString& text)
{
    return valueOfText(qualityNames, text);
}

QString gradualStyleToText(int value)
{
    return textOfValue(gradualStyleNames, value);
}
int textToGradualStyle(const QString& text)
{
    return valueOfText(gradualStyleNames, text);
}

QString slideShowBackImageStyleToText(int value)
{
    return textOfValue(slideShowBackImageStyleNames, value);
}
int textToSlideShowBackImageStyle(const QString& text)
{
    return valueOfText(slideShowBackImageStyleNames, text);
}

QString bevelShapeToText(int value)
{
    return textOfValue(bevelShapeNames, value);
}
int textToBevelShape(const QString& text)
{
    return valueOfText(bevelShapeNames, text);
}

QString bevelStyleToText(int value)
{
    return textOfValue(bevelStyleNames, value);
}
int textToBevelStyle(const QString& text)
{
    return valueOfText(bevelStyleNames, text);
}

QString bevelFillStyleToText(int value)
{
    return textOfValue(bevelFillStyleNames, value);
}
int textToBevelFillStyle(const QString& text)
{
    return valueOfText(bevelFillStyleNames, text);
}
