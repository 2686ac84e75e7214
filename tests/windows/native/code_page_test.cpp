// Rich text's 8-bit code pages on Windows, run under Wine: the disc's Qt has
// no converters of its own beyond Windows-1252, so these come from the system.
#include "richtext/rtf_code_page.h"

#include <gtest/gtest.h>

namespace {

struct CodePageCase {
    int codePage;
    QByteArray bytes;
    QString text;
};

class CodePagesOnWindows : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePagesOnWindows, DecodeTheirBytes)
{
    const CodePageCase& given = GetParam();
    EXPECT_EQ(decodeCodePage(given.bytes, given.codePage).toStdU16String(),
              given.text.toStdU16String());
}

INSTANTIATE_TEST_SUITE_P(
    RichText, CodePagesOnWindows,
    ::testing::Values(
        CodePageCase{1251, QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"), QStringLiteral(u"Привет")},
        CodePageCase{1253, QByteArray("\xE1\xE2\xE3"), QStringLiteral(u"αβγ")},
        CodePageCase{1250, QByteArray("\x8A\xE8"), QStringLiteral(u"Šč")},
        CodePageCase{1252, QByteArray("\x80\xE9"), QStringLiteral(u"€é")}));

} // namespace
