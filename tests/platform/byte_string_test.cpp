/*
 * Checks how stored bytes become a QString and back. Bytes that form valid UTF-8 are read as
 * UTF-8, while one bad sequence makes the whole array read as Windows-1252. Writing gives UTF-8,
 * and a round trip ties the two directions together. The Windows-1252 conversion is also called
 * directly, over the full byte range.
 */
#include "platform/byte_string.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

class FromStoredBytes : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FromStoredBytes, ReadsUtf8ElseWindows1252)
{
    EXPECT_EQ(fromStoredBytes(GetParam().bytes), GetParam().text);
}

// Takes the length from the view, not from a terminator. The cast relies on QChar and char16_t
// both being one 16-bit unit, so U+1F600 arrives as its two surrogates.
QString text(std::u16string_view units)
{
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

// The fallback covers the whole array: in mixed_is_cp1252 the bytes C3 BC alone would be one
// u-umlaut, but the lone FC after them turns them into U+00C3 and U+00BC. A literal has to be
// split where a hex digit follows an escape, since \xAC directly before 5 would be read as one
// longer escape.
INSTANTIATE_TEST_SUITE_P(
    Table, FromStoredBytes,
    ::testing::Values(
        DecodeCase{"empty", QByteArray(), QString()},
        DecodeCase{"ascii", QByteArray("Page 1\r\n"), QStringLiteral("Page 1\r\n")},
        DecodeCase{"utf8_umlaut",
                   QByteArray("M\xC3\xBC"
                              "ller"),
                   text(u"M\u00FCller")},
        DecodeCase{"utf8_euro",
                   QByteArray("\xE2\x82\xAC"
                              "5"),
                   text(u"\u20AC5")},
        DecodeCase{"utf8_four_bytes", QByteArray("\xF0\x9F\x98\x80"), text(u"\U0001F600")},
        DecodeCase{"cp1252_umlaut", QByteArray("M\xFCller"), text(u"M\u00FCller")},
        DecodeCase{"cp1252_euro",
                   QByteArray("\x80"
                              "5"),
                   text(u"\u20AC5")},
        DecodeCase{"cp1252_quotes",
                   QByteArray("\x93"
                              "Hi\x94 \x85"),
                   text(u"\u201CHi\u201D \u2026")},
        DecodeCase{"cp1252_high_range",
                   QByteArray("\x82\x83\x84\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x95\x96\x97"
                              "\x98\x99\x9A\x9B\x9C\x9E\x9F"),
                   text(u"\u201A\u0192\u201E\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"
                        u"\u2018\u2019\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E"
                        u"\u0178")},
        DecodeCase{"cp1252_undefined", QByteArray("\x81\x8D\x8F\x90\x9D"),
                   text(u"\u0081\u008D\u008F\u0090\u009D")},
        DecodeCase{"cp1252_latin1", QByteArray("\xA0\xA9\xC0\xFF"),
                   text(u"\u00A0\u00A9\u00C0\u00FF")},
        DecodeCase{"mixed_is_cp1252", QByteArray("\xC3\xBC \xFC"), text(u"\u00C3\u00BC \u00FC")},
        DecodeCase{"truncated_sequence", QByteArray("ab\xE2\x82"), text(u"ab\u00E2\u201A")},
        DecodeCase{"overlong", QByteArray("\xC0\xAF"), text(u"\u00C0\u00AF")},
        DecodeCase{"surrogate", QByteArray("\xED\xA0\x80"), text(u"\u00ED\u00A0\u20AC")},
        DecodeCase{"above_unicode", QByteArray("\xF4\x90\x80\x80"),
                   text(u"\u00F4\u0090\u20AC\u20AC")},
        DecodeCase{"bom_dropped",
                   QByteArray("\xEF\xBB\xBF"
                              "a"),
                   QStringLiteral("a")},
        DecodeCase{"inner_bom_kept", QByteArray("a\xEF\xBB\xBF"), text(u"a\uFEFF")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ToStoredBytes, WritesUtf8)
{
    EXPECT_EQ(toStoredBytes(text(u"M\u00FCller \u20AC")), QByteArray("M\xC3\xBCller \xE2\x82\xAC"));
    EXPECT_EQ(toStoredBytes(QString()), QByteArray());
}

TEST(ToStoredBytes, ReadsBackWhatItWrote)
{
    // U+0081 is stored as C2 81, which is valid UTF-8, so it comes back as itself and does not
    // reach the fallback.
    const QString original = text(u"A\u00E9\u4E2D\U0001F600\r\n\u0081");
    EXPECT_EQ(fromStoredBytes(toStoredBytes(original)), original);
}

TEST(Windows1252, EveryByteHasOneCharacter)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString decoded = fromWindows1252(all);
    // The size has to be asserted, not just expected, because the lines below index up to 0xFF.
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(decoded[0x41], QChar(u'A'));
    EXPECT_EQ(decoded[0x80], QChar(u'\u20AC'));
    EXPECT_EQ(decoded[0xA0], QChar(u'\u00A0'));
    EXPECT_EQ(decoded[0xFF], QChar(u'\u00FF'));
}

} // namespace
