/*
 * Exercises the convert command on a small designer folder that holds one page template, one
 * object template and one example page. Packing and expanding rewrite the files in place, so the
 * tests run both directions in sequence and check the printed report, the exit code and the bytes
 * left behind. Each test gets a fresh folder, because a run changes what the next one finds.
 */
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TCliRun runConvert(const QStringList& arguments)
{
    return runCli(QStringList{"convert"} + arguments);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creating the parent folders here lets tests name deep paths without preparing them.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // EXPECT is used because ASSERT needs a function that returns void; an unopened file then
    // reads as empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The lines between the two marker pairs are page settings, and the objects follow. OnClick is
// there to show that a round trip drops it from a page template.
const QByteArray pageTemplate = "\xAA\x55\r\n"
                                " PageName = Main Page\r\n"
                                " TabName = MainPage\r\n"
                                "\x55\xAA\r\n"
                                "object Label1: TMLabel\r\n"
                                "  OnClick = Label1Click\r\n"
                                "end\r\n";
const QByteArray objectTemplate = "object Button1: TMButton\r\n"
                                  "end\r\n";

class ConvertCommand : public ::testing::Test {
protected:
    QTemporaryDir m_designer;
    QString at(const QString& relative) const { return m_designer.filePath(relative); }

    void SetUp() override
    {
        // These three files account for the totals in the reports: 3 converted on the first run, 3
        // already in form on the second.
        writeFile(at("Option/Pages/Main Page/001"), pageTemplate);
        writeFile(at("Option/Objects/Buttons/Button001"), objectTemplate);
        writeFile(at("Example3/AutoRunSrc/MainPage"), objectTemplate);
    }
};

TEST_F(ConvertCommand, PacksThenExpandsPrintingPhasesGroupsAndFiles)
{
    const TCliRun pack = runConvert({"--to-temp", m_designer.path()});
    EXPECT_EQ(pack.exitCode, 0) << pack.errors.toStdString();
    // Templates under Option are listed by group with a counter, here [1/1]. Phases without files
    // still print their heading, and example files stand directly below theirs with no group line.
    EXPECT_TRUE(pack.out.startsWith("Pages Template\n"
                                    "  [1/1] Main Page\n"
                                    "    001: packed\n"
                                    "Objects Template\n"
                                    "  [1/1] Buttons\n"
                                    "    Button001: packed\n"
                                    "CDROM Template\n"
                                    "Example1 Template\n"))
        << pack.out.toStdString();
    EXPECT_TRUE(pack.out.contains("Example3 Template\n    MainPage: packed\nExample4 Template\n"));
    EXPECT_TRUE(pack.out.endsWith("3 converted, 0 already in form, 0 empty, 0 failed\n"));
    EXPECT_FALSE(readFile(at("Option/Objects/Buttons/Button001")).startsWith("object"));

    // Running again must recognise packed files and leave them alone; packing them twice would
    // make a single expansion insufficient.
    const TCliRun again = runConvert({"--to-temp", m_designer.path()});
    EXPECT_TRUE(again.out.contains("    001: already packed\n"));
    EXPECT_TRUE(again.out.endsWith("0 converted, 3 already in form, 0 empty, 0 failed\n"));

    const TCliRun expand = runConvert({"--to-text", m_designer.path()});
    EXPECT_EQ(expand.exitCode, 0) << expand.errors.toStdString();
    EXPECT_TRUE(expand.out.contains("    Button001: expanded\n"));
    EXPECT_EQ(readFile(at("Option/Objects/Buttons/Button001")), objectTemplate);
    // The constant is copied first because replace() changes the array it is called on.
    EXPECT_EQ(readFile(at("Option/Pages/Main Page/001")),
              QByteArray(pageTemplate).replace("  OnClick = Label1Click\r\n", ""));
}

TEST_F(ConvertCommand, AFileThatDoesNotUnpackFailsTheRunButNotTheOthers)
{
    // Five bytes of text that are no complete object. They must survive both runs unchanged, while
    // the well-formed files beside them are still converted.
    writeFile(at("CDROM/AutoRunSrc/SubPage0"), "end\r\n");
    runConvert({"--to-temp", m_designer.path()});
    const TCliRun expand = runConvert({"--to-text", m_designer.path()});
    // One failed file is enough for exit code 1, even though the remaining files were expanded.
    EXPECT_EQ(expand.exitCode, 1);
    EXPECT_TRUE(expand.out.contains("    SubPage0: FAILED: does not unpack, left as it was\n"))
        << expand.out.toStdString();
    EXPECT_EQ(readFile(at("CDROM/AutoRunSrc/SubPage0")), "end\r\n");
    EXPECT_EQ(readFile(at("Example3/AutoRunSrc/MainPage")), objectTemplate);
}

TEST(ConvertCommandUsage, RefusesAMissingFolderAndUnknownOptions)
{
    QTemporaryDir parent;
    const TCliRun missing = runConvert({"--to-text", parent.filePath("none")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("no such folder"));

    // An unknown option, a missing folder argument and swapped arguments are usage errors with
    // exit code 2. A folder that does not exist is a failed run with exit code 1.
    for (const QStringList& arguments :
         {QStringList{"--to-zip", parent.path()}, QStringList{"--to-temp"},
          QStringList{parent.path(), "--to-temp"}}) {
        const TCliRun refused = runConvert(arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(refused.errors.contains("convert --to-text|--to-temp FOLDER"));
    }
}

} // namespace
