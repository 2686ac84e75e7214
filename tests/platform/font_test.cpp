/*
 * Pins down how a TFont keeps its height, converts that to and from a size, and turns into a
 * QFont, and how charsets, pitches and styles translate to and from their names. The height is the
 * stored side and the size follows from it, with opposite signs: a positive size reads as a
 * negative height. Tables of values drive the conversion and charset tests through parameterized
 * fixtures, while the other cases are plain tests with their own fonts. The rounding and
 * saturation that the conversions show are also checked directly on mulDiv.
 */
#include "platform/font.h"
#include "platform/platform_limits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Font, HasThePlatformDefaults)
{
    const TFont font;
    // The charset table further down pairs 1 with DEFAULT_CHARSET.
    EXPECT_EQ(font.Charset, 1);
    EXPECT_EQ(font.Color, clWindowText);
    // Height and size have to agree under the 96/72 ratio: 8 * 96 / 72 is 10.67, rounded to 11 and
    // negated, and back again 11 * 72 / 96 is 8.25, rounded to 8.
    EXPECT_EQ(font.Height, -11);
    EXPECT_EQ(font.Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.Pitch, fpDefault);
    EXPECT_EQ(font.Style, 0);
    EXPECT_EQ(font.Size(), 8);
}

struct SizeCase {
    int size;
    int height;
};

class FontSizeToHeight : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeToHeight, RoundsLikeMulDiv)
{
    TFont font;
    // The height is size * 96 / 72, rounded and negated: 10 gives 13.33 and so -13, 11 gives 14.67
    // and so -15, and -12 gives +16.
    font.setSize(GetParam().size);
    EXPECT_EQ(font.Height, GetParam().height);
    // The size survives the round trip because half a pixel of rounding is at most 0.375 of a size
    // step. Size 10 is stored as -13, which reads back as 9.75 and rounds to 10.
    EXPECT_EQ(font.Size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeToHeight,
                         ::testing::Values(SizeCase{16, -21}, SizeCase{12, -16}, SizeCase{8, -11},
                                           SizeCase{9, -12}, SizeCase{10, -13}, SizeCase{11, -15},
                                           SizeCase{14, -19}, SizeCase{18, -24}, SizeCase{72, -96},
                                           SizeCase{0, 0}, SizeCase{-12, 16}));

struct HeightCase {
    int height;
    int size;
};

class FontHeightToSize : public ::testing::TestWithParam<HeightCase> {};

TEST_P(FontHeightToSize, RoundsToNearest)
{
    TFont font;
    // Writing the field directly reaches heights that setSize never produces: size 10 gives -13
    // and size 11 gives -15, so -14 comes up here alone.
    font.Height = GetParam().height;
    EXPECT_EQ(font.Size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontHeightToSize,
                         ::testing::Values(HeightCase{-21, 16}, HeightCase{-16, 12},
                                           HeightCase{-11, 8}, HeightCase{-13, 10},
                                           HeightCase{-14, 11}, // 10.5 rounds away from zero
                                           HeightCase{-2, 2},   // 1.5
                                           HeightCase{-1, 1},   // 0.75
                                           HeightCase{0, 0}, HeightCase{16, -12}));

TEST(Font, MulDivRoundsHalvesAwayFromZero)
{
    // The quotients are 1.5, -1.5, 1.25 and -1.75, so both signs of a half are covered as well as
    // plain rounding to the nearest. A divisor of zero yields 0, unlike the Windows function
    // MulDiv, which returns -1.
    EXPECT_EQ(mulDiv(3, 1, 2), 2);
    EXPECT_EQ(mulDiv(-3, 1, 2), -2);
    EXPECT_EQ(mulDiv(5, 1, 4), 1);
    EXPECT_EQ(mulDiv(7, 1, -4), -2);
    EXPECT_EQ(mulDiv(1, 1, 0), 0);
}

TEST(Font, ToQFontTakesPixelHeightFamilyAndStyle)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.setSize(16);
    font.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
    font.Pitch = fpFixed;
    font.Color = clRed;
    const QFont qfont = font.toQFont();
    EXPECT_EQ(qfont.family(), QStringLiteral("Arial"));
    // Size 16 is stored as height -21, and the sign is dropped for the pixel size. The colour set
    // above has no counterpart in a QFont, so nothing below checks it.
    EXPECT_EQ(qfont.pixelSize(), 21);
    EXPECT_TRUE(qfont.bold());
    EXPECT_TRUE(qfont.italic());
    EXPECT_TRUE(qfont.underline());
    EXPECT_TRUE(qfont.strikeOut());
    EXPECT_TRUE(qfont.fixedPitch());

    const QFont plain = TFont().toQFont();
    EXPECT_EQ(plain.pixelSize(), 11);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
    EXPECT_FALSE(plain.underline());
    EXPECT_FALSE(plain.strikeOut());
}

// Stored heights and sizes of any 32-bit value: the pixel size Qt gets stays
// within the bounds, and the conversions between size and height saturate
// instead of overflowing.
TEST(Font, ExtremeHeightsAndSizesStayWithinBounds)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Row {
        int height;
        int pixelSize;
    };
    // The smallest int has no positive counterpart, so its height cannot simply be negated to get
    // a pixel size. The row with -MaxFontPixels - 1 sits one step past the bound.
    const Row heights[] = {
        {least, MaxFontPixels},
        {most, MaxFontPixels},
        {-MaxFontPixels - 1, MaxFontPixels},
        {-21, 21},
        {1, 1},
        {-1, 1},
    };
    for (const Row& row : heights) {
        TFont font;
        font.Height = row.height;
        EXPECT_EQ(font.toQFont().pixelSize(), row.pixelSize) << "Height " << row.height;
        // The factor turns the size positive for either sign of height, so one check proves that
        // the signs are opposite and that tiny heights do not round to size 0: height 1 gives
        // -0.75, which becomes -1.
        EXPECT_GT(font.Size() * (row.height < 0 ? 1 : -1), 0) << "Height " << row.height;
    }
    // Scaling by 96/72 carries the first two values out of the int range, while most / 2 becomes
    // 1431655764, which still fits but is far too large as a pixel size.
    for (const int size : {most, least, most / 2}) {
        TFont font;
        font.setSize(size);
        // The two arguments are the comparisons font.Height < 0 and size > 0, so a saturated
        // height must still have the sign opposite to its size.
        EXPECT_EQ(font.Height<0, size> 0) << "size " << size;
        EXPECT_EQ(font.toQFont().pixelSize(), MaxFontPixels) << "size " << size;
    }
    EXPECT_EQ(mulDiv(most, 96, 72), most);
    // The lower limit is -most and not least, so that a saturated result can be negated without
    // overflow.
    EXPECT_EQ(mulDiv(least, 96, 72), -most);
}

TEST(Font, HintFontKeepsItsNameAsWritten)
{
    TFont font;
    // The runs of three spaces must survive in Name; collapsing them would change what is written
    // back for this font.
    font.Name = QStringLiteral("MS   Sans   Serif");
    font.setSize(12);
    font.Color = clBlue;
    font.Style = fsBold | fsItalic;
    EXPECT_EQ(font.Height, -16);
    EXPECT_EQ(font.Name, QStringLiteral("MS   Sans   Serif"));
    EXPECT_EQ(font.toQFont().pixelSize(), 16);
}

TEST(Font, EqualityComparesEveryField)
{
    TFont a;
    TFont b;
    EXPECT_EQ(a, b);
    b.Charset = 0;
    EXPECT_FALSE(a == b);
    // Copying a back into b before the next change leaves one differing field at a time, so a
    // comparison that skipped that field would fail here. A field added to TFont needs a step of
    // its own.
    b = a;
    b.Color = clRed;
    EXPECT_FALSE(a == b);
    b = a;
    b.Height = -12;
    EXPECT_FALSE(a == b);
    b = a;
    b.Name = QStringLiteral("Arial");
    EXPECT_FALSE(a == b);
    b = a;
    b.Pitch = fpVariable;
    EXPECT_FALSE(a == b);
    b = a;
    b.Style = fsBold;
    EXPECT_FALSE(a == b);
}

struct CharsetCase {
    int value;
    const char* name;
};

class CharsetNames : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(CharsetNames, ReadBothWays)
{
    QString name;
    ASSERT_TRUE(charsetToIdent(GetParam().value, name));
    EXPECT_EQ(name, QString::fromLatin1(GetParam().name));
    int value = -1;
    ASSERT_TRUE(identToCharset(QString::fromLatin1(GetParam().name), value));
    EXPECT_EQ(value, GetParam().value);
    // Resetting the value keeps the result of the first lookup from hiding a lower-case lookup
    // that wrote nothing.
    value = -1;
    ASSERT_TRUE(identToCharset(QString::fromLatin1(GetParam().name).toLower(), value));
    EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Standard, CharsetNames,
    ::testing::Values(CharsetCase{0, "ANSI_CHARSET"}, CharsetCase{1, "DEFAULT_CHARSET"},
                      CharsetCase{2, "SYMBOL_CHARSET"}, CharsetCase{77, "MAC_CHARSET"},
                      CharsetCase{128, "SHIFTJIS_CHARSET"}, CharsetCase{129, "HANGEUL_CHARSET"},
                      CharsetCase{130, "JOHAB_CHARSET"}, CharsetCase{134, "GB2312_CHARSET"},
                      CharsetCase{136, "CHINESEBIG5_CHARSET"}, CharsetCase{161, "GREEK_CHARSET"},
                      CharsetCase{162, "TURKISH_CHARSET"}, CharsetCase{163, "VIETNAMESE_CHARSET"},
                      CharsetCase{177, "HEBREW_CHARSET"}, CharsetCase{178, "ARABIC_CHARSET"},
                      CharsetCase{186, "BALTIC_CHARSET"}, CharsetCase{204, "RUSSIAN_CHARSET"},
                      CharsetCase{222, "THAI_CHARSET"}, CharsetCase{238, "EASTEUROPE_CHARSET"},
                      CharsetCase{255, "OEM_CHARSET"}));

TEST(CharsetNames, UnknownOnesHaveNone)
{
    QString name;
    EXPECT_FALSE(charsetToIdent(3, name));
    // A failed lookup must leave the caller's variable alone, which the 7 shows by surviving.
    int value = 7;
    EXPECT_FALSE(identToCharset(QStringLiteral("LATIN_CHARSET"), value));
    EXPECT_EQ(value, 7);
    // This equals the number of rows in the table above, so a new charset needs a row there and a
    // new count here.
    EXPECT_EQ(charsetIdents().size(), 19);
}

TEST(FontIdents, PitchAndStyleNames)
{
    EXPECT_EQ(pitchToIdent(fpDefault), QStringLiteral("fpDefault"));
    EXPECT_EQ(pitchToIdent(fpFixed), QStringLiteral("fpFixed"));
    EXPECT_EQ(identToPitch(QStringLiteral("fpVariable")), fpVariable);
    EXPECT_EQ(identToPitch(QStringLiteral("fpWide")), std::nullopt);
    EXPECT_EQ(styleToIdents(fsBold | fsStrikeOut),
              QStringList({QStringLiteral("fsBold"), QStringLiteral("fsStrikeOut")}));
    EXPECT_TRUE(styleToIdents(0).isEmpty());
    EXPECT_EQ(identsToStyle({QStringLiteral("fsItalic"), QStringLiteral("fsUnderline")}),
              fsItalic | fsUnderline);
    // An empty list is a valid style without flags, whereas one unknown name makes the whole list
    // nullopt; callers have to tell 0 from no value.
    EXPECT_EQ(identsToStyle({}), 0);
    EXPECT_EQ(identsToStyle({QStringLiteral("fsHeavy")}), std::nullopt);
}

} // namespace
