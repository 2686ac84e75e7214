/*
 * Checks how a project is turned from lines into bytes and back, and how its lines are then
 * divided into a header and page blocks. The marker functions serve both halves: the first test
 * pins their bytes, and later ones use them to build input. Event lines, which are filtered out
 * separately, have a test of their own.
 */
#include "project/project_lines.h"
#include "project/project_text.h"
#include "platform/string_list_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectLines, MarkersAreRawBytesAndTextIsUtf8)
{
    const QStringList lines{headerStartMarker(), QString::fromUtf8("Caf\xC3\xA9"),
                            headerEndMarker(), pageStartMarker(), pageEndMarker()};
    const QByteArray bytes = encodeProjectLines(lines);
    EXPECT_EQ(
        bytes,
        QByteArray("\xAA\xBB\x44\r\nCaf\xC3\xA9\r\n\x44\xBB\xAA\r\n\xAA\x55\r\n\x55\xAA\r\n"));
    EXPECT_EQ(decodeProjectLines(bytes), lines);
    // Line ends of any kind; a legacy line falls back on its own.
    EXPECT_EQ(decodeProjectLines("a\rb\nCaf\xE9\r\n"),
              QStringList({"a", "b", QString::fromUtf8("Caf\xC3\xA9")}));
}

TEST(ProjectLines, ATextIsStoredAsItsLinesAre)
{
    const QString marker = pageStartMarker();
    const QString texts[] = {
        "",
        "one line",
        "ends with its break\r\n",
        "CR LF\r\nLF\nCR\rlast",
        "\r\n\n\r",
        "  a marker among lines\r\n" + marker + "\r\n" + headerEndMarker() + "\n" + marker,
        "not quite a marker: " + marker + "\r\n " + marker,
        QString::fromUtf8("Caf\xC3\xA9\r\n\xE6\xBC\xA2\xE5\xAD\x97\r\n\xF0\x9F\x98\x80"),
        QStringLiteral("a lone surrogate ") + QChar(0xD83D) + QStringLiteral("\r\nafter it"),
    };
    // Encoding a text directly must give the same bytes as splitting it first. The samples hold
    // cases where the two ways could part: mixed breaks, a final break, markers alone or inside a
    // line, and half of a surrogate pair.
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(encodeProjectText(text), encodeProjectLines(splitLines(text)));
    }
}

TEST(ProjectText, FindsTheHeaderAndCompletePageBlocks)
{
    const QString open = pageStartMarker();
    const QString close = pageEndMarker();
    const QStringList lines{"stray",
                            headerStartMarker(),
                            "object TCustomHintLabel",
                            "end",
                            headerEndMarker(),
                            open,
                            " PageName = One",
                            close,
                            "between",
                            open,
                            " PageName = Unclosed",
                            open,
                            " PageName = Two",
                            close,
                            close,
                            headerStartMarker(),
                            "second header ignored",
                            headerEndMarker()};
    // A start marker met inside an open block begins the block anew, so One and Two are kept and
    // Unclosed is lost. Stray lines, the extra end marker and the second header leave no trace.
    const TProjectText text = splitProjectText(lines);
    ASSERT_TRUE(text.header);
    EXPECT_EQ(*text.header, QStringList({"object TCustomHintLabel", "end"}));
    ASSERT_EQ(text.pageBlocks.size(), 2u);
    EXPECT_EQ(text.pageBlocks[0], QStringList({open, " PageName = One", close}));
    EXPECT_EQ(text.pageBlocks[1], QStringList({open, " PageName = Two", close}));
    // Without header markers the header is absent, not an empty list.
    EXPECT_FALSE(splitProjectText({open, close}).header);
}

TEST(ProjectText, EventLinesAreDropped)
{
    // Indentation and a value make no difference: OnX goes just as the indented OnClick line does.
    EXPECT_EQ(withoutEventLines(
                  {"object A: TMLabel", "  OnClick = Label1Click", "  Left = 1", "OnX", "end"}),
              QStringList({"object A: TMLabel", "  Left = 1", "end"}));
}

} // namespace
