/*
 * Reads a project folder, writes it to a temporary folder, reads that copy back and writes it once
 * more. The two written folders are then compared as maps from relative path to file, so the first
 * written copy is the reference and the source folder need not match it. A further test saves
 * twice into one folder to check which files a save removes, and what is left when a save fails.
 */
#include "project_fixture.h"
#include "project_round_trip.h"

#include "controls/custom_hint_label.h"
#include "controls/my_label.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "project/project_error.h"
#include "project/project_writer.h"
#include "storage/page_list.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(ProjectWriter, WriteReadWriteGivesTheSameFiles)
{
    const TPackedFixture fixture("basic");
    QTemporaryDir first;
    QTemporaryDir second;
    ReadProject(fixture.baseFolder()).writeTo(first.path());
    ReadProject(first.path()).writeTo(second.path());
    const auto firstFiles = filesUnder(first.path());
    EXPECT_EQ(firstFiles.keys(), QStringList({"AutoRunSrc/AutoRunSrc.bin", "AutoRunSrc/ExitPage",
                                              "AutoRunSrc/MainPage", "AutoRunSrc/SubPage0"}));
    EXPECT_EQ(firstFiles, filesUnder(second.path()));
    const QStringList lines = *readPackedLines(first.filePath("AutoRunSrc/AutoRunSrc.bin"));
    EXPECT_EQ(lines.first(), headerStartMarker());
    EXPECT_EQ(lines[1], "object TCustomHintLabel");
    // Counts whole lines, leading space included, so a changed indent fails here as well as a
    // changed number.
    EXPECT_EQ(lines.count(" QuillmereVer = 7"), 3);
}

TEST(ProjectWriter, StaleFilesGoOnlyAfterTheNewOnesAreWritten)
{
    const TPackedFixture fixture("basic");
    QTemporaryDir base;
    ReadProject read(fixture.baseFolder());
    read.writeTo(base.path());
    // None of the fixture's three pages has this name, so the file stands for a page that the
    // project no longer holds.
    QFile stale(base.filePath("AutoRunSrc/SubPage7"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    read.writeTo(base.path());
    EXPECT_FALSE(QFile::exists(stale.fileName()));

    // A page whose object file cannot be written fails the save, and the
    // project on disc stays the one written before.
    const auto before = filesUnder(base.path());
    // The name now points into a folder that does not exist. Other pages can still be written, so
    // a save that replaced files one at a time could show up in the comparison below.
    read.pages.at(1).TabName = "missing-folder/SubPage0";
    EXPECT_THROW(read.writeTo(base.path()), TProjectError);
    EXPECT_EQ(filesUnder(base.path()), before);
    ReadProject again(base.path());
    EXPECT_EQ(again.pages.count(), 3);
}

} // namespace

namespace {

class ShippedExample : public ::testing::TestWithParam<QString> {};

// The shipped examples hold every page kind, every object kind and
// pictures of several classes.
TEST_P(ShippedExample, WriteReadWriteGivesTheSameFiles)
{
    const QString example = QStringLiteral(QUILL_BIN_DIR "/") + GetParam();
    // Stops here when the example was not copied next to the binaries, instead of failing
    // somewhere inside the reader.
    ASSERT_TRUE(QFileInfo::exists(example + "/AutoRunSrc/AutoRunSrc.bin"));
    QTemporaryDir first;
    QTemporaryDir second;
    ReadProject(example).writeTo(first.path());
    ReadProject(first.path()).writeTo(second.path());
    EXPECT_EQ(filesUnder(first.path()), filesUnder(second.path()));
}

// The folder name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores. A folder with a space or hyphen needs its name converted in the lambda.
INSTANTIATE_TEST_SUITE_P(Examples, ShippedExample,
                         ::testing::Values("CDROM", "Example1", "Example2", "Example3"),
                         [](const auto& param) { return param.param.toStdString(); });

} // namespace
