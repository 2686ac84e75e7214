/*
 * Checks the conversions between colour numbers, their names, their text form and QColor. A number
 * holds plain RGB with red in the lowest byte, or a system colour as 0xFF000000 plus an index,
 * which is looked up in the application palette. Text uses a name where there is one and eight hex
 * digits otherwise, and reading accepts more forms than writing produces. Most cases are tables
 * run through one assertion body.
 */
#include "platform/colour.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(ColourNames, EveryNameReadsBackToItsValue)
{
    const QStringList names = colourIdents();
    EXPECT_EQ(names.size(), 52);
    // Going from name to value and back to the same name only works while no two listed names
    // share a value. An alias added to the list would come back as the other name and fail here.
    for (const QString& name : names) {
        TColor colour = 0;
        ASSERT_TRUE(identToColour(name, colour)) << name.toStdString();
        QString back;
        ASSERT_TRUE(colourToIdent(colour, back)) << name.toStdString();
        EXPECT_EQ(back, name);
    }
}

struct NameCase {
    const char* name;
    TColor value;
};

class ColourNameValues : public ::testing::TestWithParam<NameCase> {};

TEST_P(ColourNameValues, NameReadsAsItsValue)
{
    TColor colour = 0;
    ASSERT_TRUE(identToColour(QString::fromLatin1(GetParam().name), colour));
    EXPECT_EQ(colour, GetParam().value);
}

// Values with the top bit set go through qint32 because they exceed the signed range and braces
// refuse a narrowing conversion. The bytes run blue, green, red: clSkyBlue 0xF0CAA6 has red A6,
// green CA and blue F0. The CLBTNFACE row shows that case is ignored.
INSTANTIATE_TEST_SUITE_P(
    StandardAndSystemColours, ColourNameValues,
    ::testing::Values(
        NameCase{"clBlack", 0x000000}, NameCase{"clMaroon", 0x000080}, NameCase{"clTeal", 0x808000},
        NameCase{"clSkyBlue", 0xF0CAA6}, NameCase{"clCream", 0xF0FBFF},
        NameCase{"clMedGray", 0xA4A0A0}, NameCase{"clNone", 0x1FFFFFFF},
        NameCase{"clDefault", 0x20000000}, NameCase{"clScrollBar", qint32(0xFF000000)},
        NameCase{"clBtnFace", qint32(0xFF00000F)}, NameCase{"clInfoBk", qint32(0xFF000018)},
        NameCase{"clHotLight", qint32(0xFF00001A)}, NameCase{"clMenuBar", qint32(0xFF00001E)},
        NameCase{"CLBTNFACE", qint32(0xFF00000F)}, NameCase{"clwhite", 0xFFFFFF}));

// A failed lookup must leave the output argument as it was, hence the preset 42 and "kept". System
// index 25 has no name although 24 (clInfoBk) and 26 (clHotLight) do.
TEST(ColourNames, UnknownNamesAndValuesHaveNone)
{
    TColor colour = 42;
    EXPECT_FALSE(identToColour(QStringLiteral("clOrange"), colour));
    EXPECT_FALSE(identToColour(QString(), colour));
    EXPECT_EQ(colour, 42);
    QString name = QStringLiteral("kept");
    EXPECT_FALSE(colourToIdent(0xC0C0C1, name));
    EXPECT_FALSE(colourToIdent(systemColour(25), name));
    EXPECT_EQ(name, QStringLiteral("kept"));
}

struct TextCase {
    TColor value;
    const char* text;
};

class ColourText : public ::testing::TestWithParam<TextCase> {};

// The text form loses nothing: a value without a name is padded to eight upper-case digits, so
// 0xAB becomes $000000AB and the unnamed system index 25 becomes $FF000019.
TEST_P(ColourText, WritesNameOrEightHexDigitsAndReadsBack)
{
    EXPECT_EQ(colourToText(GetParam().value), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(colourFromText(QString::fromLatin1(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ColourText,
    ::testing::Values(TextCase{clRed, "clRed"}, TextCase{clBtnFace, "clBtnFace"},
                      TextCase{0xC0C0C1, "$00C0C0C1"}, TextCase{0x0000AB, "$000000AB"},
                      TextCase{qint32(0xFF0000FF), "$FF0000FF"},
                      TextCase{systemColour(25), "$FF000019"},
                      TextCase{qint32(0x80000000), "$80000000"}, TextCase{clNone, "clNone"},
                      TextCase{clDefault, "clDefault"}));

struct ReadCase {
    const char* text;
    std::optional<TColor> value;
};

class ColourFromText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ColourFromText, ReadsNamesAndIntegers)
{
    EXPECT_EQ(colourFromText(QString::fromLatin1(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// Hex input covers the full unsigned 32-bit range and is then taken as signed, so $FFFFFFFF is -1.
// Decimal input must fit the signed range, so 2147483648 is refused while -16777201 is 0xFF00000F,
// clBtnFace. The limit is on the value and not on the digit count: $0000000FF has nine digits and
// passes, $1FFFFFFFF has nine and does not.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColourFromText,
    ::testing::Values(ReadCase{"clyellow", clYellow}, ReadCase{"CLINFOBK", clInfoBk},
                      ReadCase{"12632256", clSilver}, ReadCase{"0", clBlack},
                      ReadCase{"-16777201", clBtnFace}, ReadCase{"+255", clRed},
                      ReadCase{"$FF00000F", clBtnFace}, ReadCase{"$ff00000f", clBtnFace},
                      ReadCase{"$C0C0C0", clSilver}, ReadCase{"$0", clBlack},
                      ReadCase{"$FFFFFFFF", -1}, ReadCase{"-2147483648", qint32(0x80000000)},
                      ReadCase{" clRed ", clRed}, ReadCase{"$0000000FF", clRed},
                      ReadCase{"", std::nullopt}, ReadCase{"$", std::nullopt},
                      ReadCase{"$1FFFFFFFF", std::nullopt}, ReadCase{"$12G", std::nullopt},
                      ReadCase{"2147483648", std::nullopt}, ReadCase{"12abc", std::nullopt},
                      ReadCase{"clOrange", std::nullopt}, ReadCase{"0x10", std::nullopt}));

TEST(ColourToQColor, RgbValuesHaveRedInTheLowestByte)
{
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(clBlue), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(clSkyBlue), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(toQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST(ColourToQColor, SystemColoursComeFromTheApplicationPalette)
{
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(toQColor(clBtnFace), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(toQColor(clWindow), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(toQColor(clWindowText), palette.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(toQColor(clInfoBk), palette.color(QPalette::Active, QPalette::ToolTipBase));
    EXPECT_EQ(toQColor(clInfoText), palette.color(QPalette::Active, QPalette::ToolTipText));
    EXPECT_EQ(toQColor(clHighlight), palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(toQColor(clHighlightText),
              palette.color(QPalette::Active, QPalette::HighlightedText));
    EXPECT_EQ(toQColor(clBtnText), palette.color(QPalette::Active, QPalette::ButtonText));
    // Grey text is the one colour here taken from the Disabled group; the others come from Active.
    EXPECT_EQ(toQColor(clGrayText), palette.color(QPalette::Disabled, QPalette::Text));
    // The range includes index 25, so an index without a name must still give a usable colour. An
    // index as far out as 200 falls back to black.
    for (int index = 0; index <= 30; ++index)
        EXPECT_TRUE(toQColor(systemColour(index)).isValid()) << index;
    EXPECT_EQ(toQColor(systemColour(200)), QColor(Qt::black));
}

TEST(ColourToQColor, NoneIsTransparent)
{
    EXPECT_EQ(toQColor(clNone).alpha(), 0);
    EXPECT_TRUE(toQColor(clDefault).isValid());
}

TEST(ColourFromQColor, GivesTheRgbValue)
{
    EXPECT_EQ(fromQColor(QColor(255, 0, 0)), clRed);
    EXPECT_EQ(fromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    // Qt::transparent has zero in its red, green and blue too, so going by those alone would give
    // clBlack. Alpha has to decide first.
    EXPECT_EQ(fromQColor(QColor(Qt::transparent)), clNone);
    EXPECT_EQ(fromQColor(QColor()), clNone);
    // The HSV colour must be converted to RGB components before they are packed.
    EXPECT_EQ(fromQColor(QColor::fromHsv(0, 255, 255)), clRed);
    for (TColor colour : {clBlack, clWhite, clMoneyGreen, clCream, clMedGray})
        EXPECT_EQ(fromQColor(toQColor(colour)), colour);
}

} // namespace
