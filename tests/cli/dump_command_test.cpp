/*
 * Tests the dump command, which prints a packed project as readable text, and then the cleanliness
 * of the tool's error output in general. A good project is built from a fixture, a bad one by
 * packing a malformed settings text. The last test runs four commands in a reduced environment and
 * expects success with nothing on standard error.
 */
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void packFixture(const QString& baseFolder)
{
    packFixtureProject(QStringLiteral("basic"), baseFolder);
}

TEST(DumpCommand, PrintsSettingsPagesAndObjects)
{
    QTemporaryDir base;
    packFixture(base.path());
    const TCliRun result = runCli({"dump", base.path()});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.out.startsWith("hint settings\n"));
    EXPECT_TRUE(result.out.contains("  Caption: \"Sample Disc\"\n"));
    EXPECT_TRUE(result.out.contains("page MainPage\n  PageName = Main Page\n"));
    EXPECT_TRUE(result.out.contains("  object HelpLabel: TMLabel\n"));
    EXPECT_TRUE(result.out.contains("page SubPage0\n"));
    EXPECT_TRUE(result.out.contains("  object OldLabel: TMLabel\n"));
    // A second run must print the same text, so the output cannot depend on any unstable order.
    EXPECT_EQ(runCli({"dump", base.path()}).out, result.out);
}

TEST(DumpCommand, UnreadableProjectsFailWithAReason)
{
    QTemporaryDir base;
    const TCliRun missing = runCli({"dump", base.path()});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.errors.contains("there is no project file"));

    QDir().mkpath(base.filePath("AutoRunSrc"));
    QFile plain(base.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // The settings block is well formed apart from the value "wide", which is no number. The
    // message has to lead to it by page and key.
    plain.write("\xAA\x55\r\n Width = wide\r\n\x55\xAA\r\n");
    plain.close();
    // Packing the text properly makes the container valid, so the failure comes from its content.
    ASSERT_EQ(
        runCli({"pack", plain.fileName(), base.filePath("AutoRunSrc/AutoRunSrc.bin")}).exitCode, 0);
    const TCliRun malformed = runCli({"dump", base.path()});
    EXPECT_NE(malformed.exitCode, 0);
    EXPECT_TRUE(malformed.errors.contains("page 1, key Width: 'wide' is not a number"))
        << malformed.errors.toStdString();
}

} // namespace

namespace {

// A shell or a build job without a desktop session names no runtime folder;
// the tool still prints nothing but its own output.
TEST(CliOutput, RunsWithoutASessionPrintNoToolkitWarnings)
{
    QTemporaryDir base;
    packFixture(base.path());
    QTemporaryDir designer;
    // Starting from the system environment keeps the other variables, and just the two session
    // variables are taken out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("QT_QPA_PLATFORM");
    // One run for each command. The designer folder is empty, so convert has nothing to do and
    // must still succeed, and pack reads a file the fixture has already put in place.
    const QList<QStringList> runs{
        {"dump", base.path()},
        {"dfm", QStringLiteral(QUILL_FIXTURES "/components/label.dfm")},
        {"convert", "--to-text", designer.path()},
        {"pack", base.filePath("AutoRunSrc/MainPage"), base.filePath("packed")},
    };
    for (const QStringList& arguments : runs) {
        const TCliRun run = runCli(arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.errors.toStdString(), "") << arguments.join(' ').toStdString();
    }
}

} // namespace
