/*
 * Pins down how text is cut into lines and put back together. A table drives splitLines through CR
 * LF, a lone CR and a lone LF; the join tests check the exact text joinLines writes, then feed it
 * back to splitLines and expect the same list. A break ends a line rather than separating two, so
 * a final break adds no empty line.
 */
#include "platform/string_list_text.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* text;
    QStringList lines;
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, EndsLinesAtCrLfCrOrLf)
{
    EXPECT_EQ(splitLines(QString::fromLatin1(GetParam().text)), GetParam().lines)
        << GetParam().text;
}

// In "a\n\rb" the LF and the CR are two breaks, since only CR followed by LF counts as one; that
// gives a, an empty line and b.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitLines,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\n", {"a"}},
                      SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\r\n\r\nb", {"a", "", "b"}},
                      SplitCase{"a\rb\nc", {"a", "b", "c"}}, SplitCase{"a\n\rb", {"a", "", "b"}},
                      SplitCase{"\r\n", {""}}, SplitCase{"\r\n\r\n", {"", ""}},
                      SplitCase{"a\r", {"a"}}, SplitCase{"a\n\n", {"a", ""}},
                      SplitCase{" x \r\ny ", {" x ", "y "}}));

TEST(JoinLines, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(joinLines({}), QString());
    EXPECT_EQ(joinLines({QStringLiteral("a")}), QStringLiteral("a\r\n"));
    EXPECT_EQ(joinLines({QStringLiteral("a"), QString(), QStringLiteral("b")}),
              QStringLiteral("a\r\n\r\nb\r\n"));
    EXPECT_EQ(joinLines({QString()}), QStringLiteral("\r\n"));
}

TEST(JoinLines, SplitReadsBackWhatJoinWrote)
{
    // An empty list and a list of one empty line must stay distinct: the first joins to no text,
    // the second to a single CR LF.
    const QList<QStringList> lists{{},
                                   {QString()},
                                   {QStringLiteral("one")},
                                   {QStringLiteral("a"), QString(), QStringLiteral("b")},
                                   {QString(), QString()}};
    for (const QStringList& lines : lists)
        EXPECT_EQ(splitLines(joinLines(lines)), lines);
}

} // namespace
