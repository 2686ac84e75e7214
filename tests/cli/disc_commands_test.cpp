/*
 * Runs the command-line tool's check and iso commands on projects laid out in temporary folders,
 * and on the shipped examples, and compares exit codes and output. The check tests compare the
 * findings line by line. The iso tests read the finished image back with xorriso and compare its
 * tree with the source folder. Where xorriso is not installed, the test that reads an image back
 * is skipped, but the one for failed builds still runs.
 */
#include "cli_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes the parent folders first, so a test can name a file in a folder that does not exist yet.
// ASSERT_TRUE needs a function returning void, and it leaves only this helper: the calling test is
// marked as failed but goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives a marker text instead of no bytes, so a missing file does not
// compare equal to an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(CheckCommand, FindsEachFaultWithItsPageAndObject)
{
    QTemporaryDir base;
    packFixtureProject(QStringLiteral("faults"), base.path());
    // 70 letters and the four of ".txt" make 74 characters, over the limit of 64.
    const QString longName = QString(70, u'n') + QStringLiteral(".txt");
    writeFile(base.filePath(longName), "x");

    const TCliRun run = runCli({"check", base.path()});
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    // The whole lists are compared, so the order counts too: a page's own faults, then those of
    // its objects, then the next page, and the disc's names last.
    const QStringList expected{
        "page Main Page: CursorFile names the file \"\\Cursors\\missing.cur\", which is not on "
        "the disc",
        "page Main Page: The target of StartAction \"Play Sound\" names the file "
        "\"\\Media\\intro.wav\", which is not on the disc",
        "page Main Page, object LostLabel: CursorFile names the file \"\\Cursors\\hand.cur\", "
        "which is not on the disc",
        "page Main Page, object LostLabel: ClickAction \"Show SubPage\" names \"Nowhere\", which "
        "is no page",
        "page Main Page, object PlayLabel: ClickAction \"Play\" names \"NoSuchPlayer\", which is "
        "no media object of the page",
        "page Main Page, object Player1: Files names the file \"\\Media\\missing.avi\", which is "
        "not on the disc",
        "page Main Page, object Show1: PicPath names the folder \"\\Slides\", which is not on the "
        "disc",
        "page Exit Page: TabName names the file \"\\AutoRunSrc\\ExitPage\", which is not on the "
        "disc",
        "disc: " + longName + ": the name is longer than 64 characters for a disc image",
    };
    // The last line ends with a line break too; skipping empty parts drops the empty piece that
    // the split would leave behind it.
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts), expected) << run.out.toStdString();
    // The count matches the nine entries above. It goes to the error output, which keeps the
    // standard output to the findings alone.
    EXPECT_TRUE(run.errors.contains("9 problems found")) << run.errors.toStdString();

    // Each file supplied (names are found in any letter case) and the long
    // name gone, only the two faults of names and the page saved without its
    // object file are left.
    for (const char* path : {"Cursors/MISSING.CUR", "Cursors/hand.cur", "media/Intro.wav",
                             "media/missing.avi"})
        writeFile(base.filePath(path), "x");
    // An empty folder is enough to settle the PicPath fault: no slide has to be in it.
    QDir().mkpath(base.filePath("Slides"));
    QFile::remove(base.filePath(longName));
    const TCliRun mended = runCli({"check", base.path()});
    EXPECT_EQ(mended.out.split('\n', Qt::SkipEmptyParts),
              QStringList({expected[3], expected[4], expected[7]}))
        << mended.out.toStdString();
}

TEST(CheckCommand, TheShippedExamplesHaveNoProblems)
{
    const QDir designer(QStringLiteral(QUILL_BIN_DIR));
    const QStringList examples =
        designer.entryList({QStringLiteral("Example*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    // Without this, a build folder with no examples would let the loop run zero times and the test
    // pass having checked nothing.
    ASSERT_FALSE(examples.isEmpty());
    for (const QString& example : examples) {
        const TCliRun run = runCli({"check", designer.filePath(example)});
        EXPECT_EQ(run.exitCode, 0) << example.toStdString() << ": " << run.out.toStdString()
                                   << run.errors.toStdString();
        // A project without problems prints nothing at all to the standard output, not even a line
        // saying so.
        EXPECT_EQ(run.out, "") << example.toStdString();
    }
}

TEST(CheckCommand, AFolderWithoutAProjectFails)
{
    QTemporaryDir base;
    const TCliRun run = runCli({"check", base.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("there is no project file")) << run.errors.toStdString();
}

// Paths relative to the folder, so that two trees in different places can be compared.
// QDirIterator promises no order, hence the sort. Empty folders do not appear, as only files are
// listed.
QStringList filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found += QDir(folder).relativeFilePath(files.next());
    found.sort();
    return found;
}

// Runs a program to its end and gives its standard output. The checks are EXPECT, because ASSERT
// cannot be used in a function that returns a value; after a failure the caller still gets
// whatever was printed.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TEST(IsoCommand, TheImageHoldsEveryFileWithItsBytesNamesAndExecBits)
{
    const QString xorriso = QStandardPaths::findExecutable(QStringLiteral("xorriso"));
    if (xorriso.isEmpty())
        GTEST_SKIP() << "xorriso is not installed";
    QTemporaryDir base;
    packFixtureProject(QStringLiteral("basic"), base.path());
    writeFile(base.filePath("AutoRunLib/autorun"), "#!/bin/sh\n");
    // Adds the owner's execute bit to the permissions the file has already. This file and
    // MainPage, which gets no such bit, are the two sides of the isExecutable checks below.
    QFile::setPermissions(base.filePath("AutoRunLib/autorun"),
                          QFile::permissions(base.filePath("AutoRunLib/autorun")) |
                              QFileDevice::ExeOwner);
    // The name has spaces, brackets and both letter cases, which plain ISO 9660 does not allow.
    // The 100000 bytes take 49 sectors of 2048 bytes, the last one partly filled, so the length
    // has to be kept as well as the content.
    writeFile(base.filePath("Docs/Read Me (Mixed Case).txt"), QByteArray(100000, 'r'));
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");

    const TCliRun run = runCli({"iso", base.path(), image});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("100%")) << run.errors.toStdString();

    // Rock Ridge, as a Linux desktop mounts it: same names, same bytes.
    QTemporaryDir extracted;
    // With osirrox on, xorriso may copy files out of the image to the local disk; the root of the
    // image becomes the folder "rr".
    runTool(xorriso, {"-osirrox", "on", "-indev", image, "-extract", "/",
                      extracted.filePath("rr")});
    const QStringList files = filesUnder(base.path());
    // ASSERT, because comparing bytes file by file only makes sense once both trees have the same
    // names.
    ASSERT_EQ(filesUnder(extracted.filePath("rr")), files);
    for (const QString& file : files)
        EXPECT_EQ(fileBytes(extracted.filePath("rr/" + file)), fileBytes(base.filePath(file)))
            << file.toStdString();
    EXPECT_TRUE(QFileInfo(extracted.filePath("rr/AutoRunLib/autorun")).isExecutable());
    EXPECT_FALSE(QFileInfo(extracted.filePath("rr/AutoRunSrc/MainPage")).isExecutable());

    // Joliet, as Windows reads it: the names as they are, letter case kept,
    // where the plain ISO 9660 tree has only what that format allows.
    const QString joliet = runTool(
        xorriso, {"-read_fs", "norock", "-indev", image, "-find", "/", "-type", "f"});
    EXPECT_TRUE(joliet.contains("'/Docs/Read Me (Mixed Case).txt'")) << joliet.toStdString();
    EXPECT_TRUE(joliet.contains("'/AutoRunSrc/AutoRunSrc.bin'")) << joliet.toStdString();
    const QString plain = runTool(
        xorriso, {"-read_fs", "ecma119", "-indev", image, "-find", "/", "-type", "f"});
    // Letters become capitals and each space or bracket an underscore: " (" gives the two in the
    // middle, and ")" the one before the dot.
    EXPECT_TRUE(plain.contains("'/DOCS/READ_ME__MIXED_CASE_.TXT'")) << plain.toStdString();

    // The label comes from the main page's caption.
    const QString label = runTool(xorriso, {"-indev", image, "-pvd_info"});
    EXPECT_TRUE(label.contains("Volume Id    : SAMPLE_DISC")) << label.toStdString();
}

TEST(IsoCommand, AFailedBuildLeavesNoImage)
{
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");
    // First failure: the source folder does not exist, while the target could be written.
    const TCliRun missing = runCli({"iso", out.filePath("no such folder"), image});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(image));

    // A target folder that is not there: nothing is written anywhere.
    QTemporaryDir base;
    packFixtureProject(QStringLiteral("basic"), base.path());
    const TCliRun unwritable = runCli({"iso", base.path(), out.filePath("none/disc.iso")});
    EXPECT_EQ(unwritable.exitCode, 1);
    // Both runs were given targets below this folder, so an empty listing covers both. It also
    // shows that the missing folder "none" was not created.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

} // namespace
