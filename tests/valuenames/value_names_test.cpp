/*
 * Pins down how enumerated settings are spelled as text, checking the writing and reading function
 * of each against hand-written tables of values and texts. One parameterized fixture runs the same
 * four checks on every table, taking each setting's function pair and expected fallbacks from a
 * SettingCase. Plain tests at the end add cases that a single sample per setting cannot cover:
 * several unlisted cursors, malformed font style lists and surplus style bits. The tests share no
 * mutable state and can run in any order.
 */
#include "valuenames/value_names.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Works in both directions, so values and texts must each be unique within a setting. Two rows
// with the same value would demand two different texts from one call, and two rows with the same
// text would demand two values.
struct Row {
    int value;
    const char* text;
};

// One enumerated setting as stored files spell it: its rows, and what each
// direction gives for what it does not know.
struct SettingCase {
    // Becomes the suffix of the generated test names, so it has to be unique among the cases and
    // made of ASCII letters and digits, as GoogleTest requires.
    const char* name;
    // Plain function pointers, which need exact signatures: a converter that takes or returns bool
    // cannot be stored here without a wrapper.
    QString (*toText)(int);
    int (*toValue)(const QString&);
    std::vector<Row> rows;
    // One sample value that has no row, except for Truth, whose two rows leave nothing outside. It
    // need not follow the last row: Cursor uses -2, which lies between its listed values.
    int valueOutside;
    // May be the text of a real row, as "Center" is for Alignment, or a text found in no row, as
    // "aqNone" is for Quality.
    const char* textForValueOutside;
    // Expected for every text without a row. In each table this is also the value of a real row,
    // so a caller cannot tell an unknown text from that row's own text by the result.
    int valueForOtherText;
    // Follows from the other fields: the row's value if the fallback text is a row's text,
    // otherwise valueForOtherText. Alignment shows the difference: 3 is written as "Center", which
    // reads as 2, while unknown text reads as 0.
    int fallbackTextReadsAs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SettingCase. Without it, a failure would show the parameter as a dump of raw bytes.
void PrintTo(const SettingCase& setting, std::ostream* out)
{
    *out << setting.name;
}

class EnumeratedSetting : public ::testing::TestWithParam<SettingCase> {};

// Checks each direction against the literal row instead of chaining the two calls, so matching
// mistakes in writer and reader cannot cancel out. EXPECT keeps the loop going after a mismatch,
// and the trace names the row that failed.
TEST_P(EnumeratedSetting, EveryValueIsWrittenAsItsTextAndReadBack)
{
    const SettingCase& setting = GetParam();
    for (const Row& row : setting.rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(setting.toText(row.value), QString::fromLatin1(row.text));
        EXPECT_EQ(setting.toValue(QString::fromLatin1(row.text)), row.value);
    }
}

TEST_P(EnumeratedSetting, ValueOutsideTheTableGivesItsFallbackText)
{
    const SettingCase& setting = GetParam();
    EXPECT_EQ(setting.toText(setting.valueOutside),
              QString::fromLatin1(setting.textForValueOutside));
}

// Saving and reloading an unlisted value need not restore it. For Quality, 4 is written as
// "aqNone", which has no row, so it comes back as 3.
TEST_P(EnumeratedSetting, FallbackTextReadsBack)
{
    const SettingCase& setting = GetParam();
    EXPECT_EQ(setting.toValue(setting.toText(setting.valueOutside)), setting.fallbackTextReadsAs);
}

TEST_P(EnumeratedSetting, TextsAreComparedExactly)
{
    const SettingCase& setting = GetParam();
    // Tried on every setting, so none of these may become a row text. "0" also shows that a number
    // is not accepted in place of a name, nor as a font style without its brackets.
    const QStringList unknown{"", " ", "Unknown", "0"};
    for (const QString& text : unknown) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(setting.toValue(text), setting.valueForOtherText);
    }
    for (const Row& row : setting.rows) {
        const QString text = QString::fromLatin1(row.text);
        // Covers changed case and one space of padding on either side; a reader that trimmed or
        // ignored case would return the row's own value for these.
        const QStringList nearMisses{text.toLower(), text.toUpper(), u' ' + text, text + u' '};
        for (const QString& nearMiss : nearMisses) {
            // Changing case can leave a text as it was. "[0, 1]" has no letters, so both case
            // variants equal the row text and rightly read as bold plus italic, not as the 0
            // expected for unknown text. The padded variants always differ.
            if (nearMiss == text)
                continue;
            SCOPED_TRACE(nearMiss.toStdString());
            EXPECT_EQ(setting.toValue(nearMiss), setting.valueForOtherText);
        }
    }
}

// Adapts the bool converter to the int signature that SettingCase stores; any non-zero value
// counts as true.
QString truthToTextOfInt(int value)
{
    return truthToText(value != 0);
}
// Counterpart for reading, giving exactly 1 or 0 so that the result can be compared with the row
// values.
int textToTruthAsInt(const QString& text)
{
    return textToTruth(text) ? 1 : 0;
}

// Named because several font style rows and a later test build on this pair.
constexpr int boldItalic = fontBold | fontItalic;
constexpr int allStyles = fontBold | fontItalic | fontUnderline | fontStrikeOut;

// Fields are filled by position, so the last two ints are easy to swap: first the value for
// unknown text, then the value the fallback text reads as. Adding a case here runs all four checks
// on it. Similar tables are not interchangeable: TextureMode and BackgroundMode have the same
// rows, yet unknown text reads as 0 in one and 2 in the other. The FontStyle rows list all sixteen
// combinations of the four flags, with digits 0 to 3 standing for bold, italic, underline and
// strikeout in ascending order.
INSTANTIATE_TEST_SUITE_P(
    AllTables, EnumeratedSetting,
    ::testing::Values(SettingCase{"Truth",
                                  truthToTextOfInt,
                                  textToTruthAsInt,
                                  {{1, "True"}, {0, "False"}},
                                  0,
                                  "False",
                                  0,
                                  0},
                      SettingCase{"Alignment",
                                  alignmentToText,
                                  textToAlignment,
                                  {{0, "Left"}, {1, "Right"}, {2, "Center"}},
                                  3,
                                  "Center",
                                  0,
                                  2},
                      SettingCase{"Layout",
                                  layoutToText,
                                  textToLayout,
                                  {{0, "Top"}, {1, "Center"}, {2, "Bottom"}},
                                  3,
                                  "",
                                  0,
                                  0},
                      SettingCase{"CharCase",
                                  charCaseToText,
                                  textToCharCase,
                                  {{0, "Normal"}, {1, "UpperCase"}, {2, "LowerCase"}},
                                  -1,
                                  "",
                                  0,
                                  0},
                      SettingCase{"EditBorderStyle",
                                  editBorderStyleToText,
                                  textToEditBorderStyle,
                                  {{0, "None"}, {1, "Single"}},
                                  2,
                                  "",
                                  1,
                                  1},
                      SettingCase{"ScrollBars",
                                  scrollBarsToText,
                                  textToScrollBars,
                                  {{0, "None"}, {1, "Horizontal"}, {2, "Vertical"}, {3, "Both"}},
                                  4,
                                  "",
                                  0,
                                  0},
                      SettingCase{"Cursor",
                                  cursorToText,
                                  textToCursor,
                                  {{0, "Default"}, {-21, "HandPoint"}, {-20, "Help"}},
                                  -2,
                                  "Default",
                                  0,
                                  0},
                      SettingCase{"FontStyle",
                                  fontStyleToText,
                                  textToFontStyle,
                                  {{0, "[]"},
                                   {fontBold, "[0]"},
                                   {fontItalic, "[1]"},
                                   {fontUnderline, "[2]"},
                                   {fontStrikeOut, "[3]"},
                                   {boldItalic, "[0, 1]"},
                                   {fontBold | fontUnderline, "[0, 2]"},
                                   {fontBold | fontStrikeOut, "[0, 3]"},
                                   {fontItalic | fontUnderline, "[1, 2]"},
                                   {fontItalic | fontStrikeOut, "[1, 3]"},
                                   {fontUnderline | fontStrikeOut, "[2, 3]"},
                                   {boldItalic | fontUnderline, "[0, 1, 2]"},
                                   {boldItalic | fontStrikeOut, "[0, 1, 3]"},
                                   {fontBold | fontUnderline | fontStrikeOut, "[0, 2, 3]"},
                                   {fontItalic | fontUnderline | fontStrikeOut, "[1, 2, 3]"},
                                   {allStyles, "[0, 1, 2, 3]"}},
                                  1 << 4,
                                  "[]",
                                  0,
                                  0},
                      SettingCase{"ImageButtonLayout",
                                  imageButtonLayoutToText,
                                  textToImageButtonLayout,
                                  {{0, "ImageLeft"},
                                   {1, "ImageRight"},
                                   {2, "ImageTop"},
                                   {3, "ImageBottom"},
                                   {4, "ImageMiddle"},
                                   {5, "ImageStretch"}},
                                  6,
                                  "",
                                  0,
                                  0},
                      SettingCase{"ImageButtonStyle",
                                  imageButtonStyleToText,
                                  textToImageButtonStyle,
                                  {{0, "Default"}, {1, "Flat"}, {2, "BorderNone"}},
                                  3,
                                  "",
                                  0,
                                  0},
                      SettingCase{"TextureMode",
                                  textureModeToText,
                                  textToTextureMode,
                                  {{0, "Tiled"}, {1, "Stretched"}, {2, "Center"}, {3, "Normal"}},
                                  4,
                                  "Tiled",
                                  0,
                                  0},
                      SettingCase{"BackgroundMode",
                                  backgroundModeToText,
                                  textToBackgroundMode,
                                  {{0, "Tiled"}, {1, "Stretched"}, {2, "Center"}, {3, "Normal"}},
                                  4,
                                  "",
                                  2,
                                  2},
                      SettingCase{"Quality",
                                  qualityToText,
                                  textToQuality,
                                  {{0, "High"}, {1, "Normal"}, {2, "Low"}, {3, "None"}},
                                  4,
                                  "aqNone",
                                  3,
                                  3},
                      SettingCase{"GradualStyle",
                                  gradualStyleToText,
                                  textToGradualStyle,
                                  {{0, "LeftToRight"},
                                   {1, "RightToLeft"},
                                   {2, "TopToBottom"},
                                   {3, "BottomToTop"},
                                   {4, "CenterToLR"},
                                   {5, "CenterToTB"}},
                                  6,
                                  "gsLeftToRight",
                                  0,
                                  0},
                      SettingCase{"SlideShowBackImageStyle",
                                  slideShowBackImageStyleToText,
                                  textToSlideShowBackImageStyle,
                                  {{0, "None"}, {1, "Tiled"}, {2, "Stretched"}, {3, "Center"}},
                                  4,
                                  "",
                                  3,
                                  3},
                      SettingCase{"BevelShape",
                                  bevelShapeToText,
                                  textToBevelShape,
                                  {{0, "Box"},
                                   {1, "Frame"},
                                   {2, "TopLine"},
                                   {3, "BottomLine"},
                                   {4, "LeftLine"},
                                   {5, "RightLine"},
                                   {6, "Spacer"},
                                   {7, "Circle"},
                                   {8, "RoundRect"}},
                                  9,
                                  "",
                                  0,
                                  0},
                      SettingCase{"BevelStyle",
                                  bevelStyleToText,
                                  textToBevelStyle,
                                  {{0, "Lowered"}, {1, "Raised"}},
                                  2,
                                  "Lowered",
                                  0,
                                  0},
                      SettingCase{"BevelFillStyle",
                                  bevelFillStyleToText,
                                  textToBevelFillStyle,
                                  {{0, "Solid"},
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
                                   {15, "GradientLeftRightMiddle"}},
                                  16,
                                  "",
                                  0,
                                  0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ValueNames, AnyCursorOtherThanTheThreeIsWrittenAsDefault)
{
    // Includes the direct neighbours of the listed values 0, -20 and -21, so a range check in
    // place of exact matches would be noticed. Such a cursor is lost on saving: 100 becomes
    // "Default", which reads back as 0.
    for (const int cursor : {-1, -2, -19, -22, 1, 100}) {
        SCOPED_TRACE(cursor);
        EXPECT_EQ(cursorToText(cursor), "Default");
    }
}

TEST(ValueNames, LayoutPickListsLowerCaseTopWhichReadsAsTopByFallingThrough)
{
    // No row is spelled "top"; the 0 is the result for unknown text, which happens to be the value
    // of "Top". Changing that fallback would therefore change what "top" means. Writing the value
    // again restores the capital.
    EXPECT_EQ(textToLayout("top"), 0);
    EXPECT_EQ(layoutToText(textToLayout("top")), "Top");
}

TEST(FontStyleText, OnlyTheExactBracketedListsAreUnderstood)
{
    // Each entry breaks one detail of the written form, such as spacing, ascending order, repeats,
    // brackets or digit range. One bad element discards the whole list: "[0, 1, 2, 3, 4]" gives 0,
    // not the four styles it also names.
    const char* const unknown[] = {"[0,1]", "[1, 0]", "[0, 0]",          "[0,  1]", "[ 0]", "[0] ",
                                   "0",     "[4]",    "[0, 1, 2, 3, 4]", "(0, 1)",  "[]x"};
    for (const char* text : unknown) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textToFontStyle(text), 0);
    }
}

TEST(FontStyleText, BitsAboveTheFourFlagsAreNotWritten)
{
    // Shift binds tighter than |, so this sets bit 4 on top of bold and italic, and that bit
    // leaves no trace in the text.
    EXPECT_EQ(fontStyleToText(boldItalic | 1 << 4), "[0, 1]");
    // -1 has every bit set, so all four flags are written and the rest are ignored.
    EXPECT_EQ(fontStyleToText(-1), "[0, 1, 2, 3]");
}

} // namespace
