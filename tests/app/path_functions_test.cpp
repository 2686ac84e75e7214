/*
 * Checks how paths split into folder and file name, and how the program's own path is stored and
 * turned into a folder.
 */
#include "app/path_functions.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(PathFunctions, FileNameAndFolderOfAPath)
{
    struct Row {
        const char* path;
        const char* fileName;
        const char* folder;
    };
    // Both slash kinds separate, and the folder keeps its last one. A path ending in a separator
    // has an empty file name.
    const Row rows[] = {
        {"/media/disc/autorun", "autorun", "/media/disc/"},
        {"C:\\Disc\\autorun.exe", "autorun.exe", "C:\\Disc\\"},
        {"autorun", "autorun", ""},
        {"/media/disc/", "", "/media/disc/"},
        {"\\Images\\logo.png", "logo.png", "\\Images\\"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(fileNameOfPath(row.path), row.fileName);
        EXPECT_EQ(folderOfPath(row.path), row.folder);
    }
}

TEST(PathFunctions, ExecutablePathKeepsLinksAndFolderDropsTheSeparator)
{
    EXPECT_EQ(executablePath("/media/disc/autorun"), "/media/disc/autorun");
    EXPECT_EQ(executablePath("./disc/../disc/autorun"),
              QDir::current().absoluteFilePath("disc/autorun"));
    setExecutablePath("/media/disc/autorun");
    EXPECT_EQ(executableFolder(), "/media/disc");
    // The path outlives the test, so it is cleared for whatever runs next.
    setExecutablePath({});
}

} // namespace
