/*
 * Checks the rules for a single template file: how plain text is told from a packed container, and
 * what packing and expanding do to the bytes on disk. The mark chooses the rule for the first
 * line, one for page and project files and one for object files, and the file name decides which
 * of them a project folder's file gets. The fixture gives each test an empty temporary folder;
 * tests write bytes there, convert the file in place, then compare both the outcome and the stored
 * bytes.
 */
#include "template_conversion/template_file_form.h"

#include "designer_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Mark = TPlainTextMark;

// One row of the table: the bytes are judged under the mark, plain is the expected verdict, and
// what names the row when it fails.
struct FormCase {
    const char* what;
    QByteArray bytes;
    Mark mark;
    bool plain;
};

// A container whose first "line" holds the page block marker: a plain
// chunk of four bytes, then the end marker, no line break anywhere.
const QByteArray packedLookingLikeAPage =
    QByteArray("\xFC\xFF\xFF\xFF\xAA\x55zz", 8) + QByteArray(4, '\0');

TEST(TemplateFileForm, FirstLineTellsPlainTextFromPacked)
{
    // The page rule accepts a start marker anywhere in the first line, but not on a later one. The
    // object rule wants the line to begin with "object" in any case and to be longer than that
    // word: "objectX" with seven characters passes, "object" with six does not. A marker alone
    // does not settle it, since a container that happens to show one in its first line must still
    // count as packed.
    const std::vector<FormCase> cases = {
        {"project header start", sample::projectFile, Mark::PageBlock, true},
        {"page block start", sample::pageTemplate, Mark::PageBlock, true},
        {"page marker inside the line", "x\xAA\x55y\r\n", Mark::PageBlock, true},
        {"header marker inside the line", "--\xAA\xBB\x44\n", Mark::PageBlock, true},
        {"page marker only on line two", "x\n\xAA\x55\n", Mark::PageBlock, false},
        {"header end marker is no start", "\x44\xBB\xAA\n", Mark::PageBlock, false},
        {"object text under the page rule", sample::labelBlock, Mark::PageBlock, false},
        {"object text", sample::labelBlock, Mark::ObjectBlock, true},
        {"keyed object text", sample::memoBlock, Mark::ObjectBlock, true},
        {"capitals", "OBJECT Label1: TMLabel\r\nEND\r\n", Mark::ObjectBlock, true},
        {"mixed case", "ObJeCt L: TMLabel\n", Mark::ObjectBlock, true},
        {"seven characters", "objectX", Mark::ObjectBlock, true},
        {"six characters", "object\r\nend\r\n", Mark::ObjectBlock, false},
        {"short first line", "end\r\n", Mark::ObjectBlock, false},
        {"indented", "  object L: TMLabel\n", Mark::ObjectBlock, false},
        {"page text under the object rule", sample::pageTemplate, Mark::ObjectBlock, false},
        {"packed page", packed(sample::pageTemplate), Mark::PageBlock, false},
        {"packed object", packed(sample::labelBlock), Mark::ObjectBlock, false},
        {"packed, first line looks like a page", packedLookingLikeAPage, Mark::PageBlock, false},
        {"empty", "", Mark::PageBlock, false},
        {"empty, object rule", "", Mark::ObjectBlock, false},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(isPlainTemplateText(c.bytes, c.mark), c.plain) << c.what;
}

TEST(TemplateFileForm, ProjectFileIsToldByNameInAnyCase)
{
    for (const char* name : {"AutoRunSrc.bin", "AUTORUNSRC.BIN", "autorunsrc.bin"})
        EXPECT_EQ(projectFileMark(name), Mark::PageBlock) << name;
    // The whole name has to match, so both a missing and an added extension lead to the object
    // rule.
    for (const char* name : {"MainPage", "SubPage0", "AutoRunSrc", "AutoRunSrc.bin.old"})
        EXPECT_EQ(projectFileMark(name), Mark::ObjectBlock) << name;
}

class TemplateFile : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
};

TEST_F(TemplateFile, PackingStoresTheLinesWithCrLfAndLeavesPackedFilesAlone)
{
    writeBytes(path("001"), sample::pageTemplate);
    EXPECT_EQ(packTemplateFile(path("001"), Mark::PageBlock), TFileOutcome::Converted);
    const QByteArray once = readBytes(path("001"));
    EXPECT_EQ(unpacked(once), withCrLf(sample::pageTemplate));

    // A second call must notice the container and write nothing; otherwise the text would end up
    // packed twice.
    EXPECT_EQ(packTemplateFile(path("001"), Mark::PageBlock), TFileOutcome::AlreadyInForm);
    EXPECT_EQ(readBytes(path("001")), once);
}

TEST_F(TemplateFile, MixedLineEndsAndAMissingLastOneBecomeCrLf)
{
    // Four endings in one text: lone CR, CR LF, lone LF and none at all. CR LF has to count as one
    // break, or an empty line would appear after "Left = 1".
    writeBytes(path("Label001"), "object L: TMLabel\r  Left = 1\r\n  Top = 2\nend");
    EXPECT_EQ(packTemplateFile(path("Label001"), Mark::ObjectBlock), TFileOutcome::Converted);
    EXPECT_EQ(unpacked(readBytes(path("Label001"))),
              "object L: TMLabel\r\n  Left = 1\r\n  Top = 2\r\nend\r\n");
}

TEST_F(TemplateFile, ExpandingDropsEventBindingsAndKeepsEveryOtherByte)
{
    // The container is built with the LF ends of the sample, so the CR LF in the result comes from
    // expanding. OnClick is dropped, but " Caption = On the road" stays, because there "On" begins
    // the value and not the line's key.
    writeBytes(path("AutoRunSrc.bin"), packed(sample::projectFile));
    EXPECT_EQ(expandTemplateFile(path("AutoRunSrc.bin"), Mark::PageBlock), TFileOutcome::Converted);
    EXPECT_EQ(readBytes(path("AutoRunSrc.bin")), "\xAA\xBB\x44\r\n"
                                                 "object TCustomHintLabel\r\n"
                                                 "  Caption = 'Sample'\r\n"
                                                 "end\r\n"
                                                 "\x44\xBB\xAA\r\n"
                                                 "\xAA\x55\r\n"
                                                 " PageName = MainPage\r\n"
                                                 " TabName = MainPage\r\n"
                                                 " Caption = On the road\r\n"
                                                 " QuillmereVer = 7\r\n"
                                                 "\x55\xAA\r\n");

    // Two objects in one file: the binding is removed from the second, and the two spaces before
    // "On the hill" in the first survive.
    writeBytes(path("Memo001"), packed(sample::memoBlock + sample::labelBlock));
    EXPECT_EQ(expandTemplateFile(path("Memo001"), Mark::ObjectBlock), TFileOutcome::Converted);
    EXPECT_EQ(readBytes(path("Memo001")), "object Memo1 : TMMemo\r\n"
                                          "  Name = Memo1\r\n"
                                          "  Lines0 =Once upon a time\r\n"
                                          "  Lines1 =  On the hill\r\n"
                                          "end\r\n"
                                          "object Label1: TMLabel\r\n"
                                          "  Left = 8\r\n"
                                          "  Caption = 'Hello'\r\n"
                                          "end\r\n");

    // The file is plain text by now, so expanding it again has nothing to do.
    EXPECT_EQ(expandTemplateFile(path("Memo001"), Mark::ObjectBlock), TFileOutcome::AlreadyInForm);
}

TEST_F(TemplateFile, FilesWithoutLinesAreSkippedBothWays)
{
    writeBytes(path("MainPage"), "");
    EXPECT_EQ(packTemplateFile(path("MainPage"), Mark::ObjectBlock), TFileOutcome::Empty);
    EXPECT_EQ(expandTemplateFile(path("MainPage"), Mark::ObjectBlock), TFileOutcome::Empty);
    // An empty file must stay empty; packing does not turn it into a container without content.
    EXPECT_EQ(readBytes(path("MainPage")), QByteArray());
}

TEST_F(TemplateFile, AShortFirstLineCountsAsPackedButIsNotReplacedWhenItDoesNotUnpack)
{
    // The first line has only three characters, so the object rule does not see plain text.
    // Packing therefore leaves the file alone, while expanding tries to unpack it and fails. The
    // original must survive that failure, so the file may be replaced only after unpacking has
    // succeeded.
    const QByteArray text = "end\r\nobject L: TMLabel\r\nend\r\n";
    writeBytes(path("SubPage0"), text);
    EXPECT_EQ(packTemplateFile(path("SubPage0"), Mark::ObjectBlock), TFileOutcome::AlreadyInForm);
    EXPECT_EQ(expandTemplateFile(path("SubPage0"), Mark::ObjectBlock), TFileOutcome::Failed);
    EXPECT_EQ(readBytes(path("SubPage0")), text);
}

TEST_F(TemplateFile, APackedFileWhoseFirstLineLooksLikeAPageIsExpandedNotPackedAgain)
{
    writeBytes(path("002"), packedLookingLikeAPage);
    // Judged by the marker alone, this container would be taken for a page and packed once more.
    EXPECT_EQ(packTemplateFile(path("002"), Mark::PageBlock), TFileOutcome::AlreadyInForm);
    EXPECT_EQ(readBytes(path("002")), packedLookingLikeAPage);
    EXPECT_EQ(expandTemplateFile(path("002"), Mark::PageBlock), TFileOutcome::Converted);
    // The four stored bytes come out as one line, and the line end that the container lacked is
    // added.
    EXPECT_EQ(readBytes(path("002")), "\xAA\x55zz\r\n");
}

TEST_F(TemplateFile, AMissingFileFails)
{
    // A file that cannot be read is reported as failed in both directions, distinct from one that
    // exists but is empty.
    EXPECT_EQ(packTemplateFile(path("none"), Mark::PageBlock), TFileOutcome::Failed);
    EXPECT_EQ(expandTemplateFile(path("none"), Mark::PageBlock), TFileOutcome::Failed);
}

} // namespace
