#include "platform/save_file_system.h"
#include "project/project_commit.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files += QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A base folder given relative to the working folder is committed in place:
// the old project's own files are not carried into the new one as files
// of some other folder.
TEST(ProjectCommitRelative, ARelativeBaseFolderKeepsItsFilesOverManySaves)
{
    const QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const TProjectFolderFiles files{{"AutoRunSrc.bin", "pages"},
                                    {"Images/Back.png", "picture"},
                                    {"Notes/todo.txt", "a file of the author's"}};
    for (int save = 1; save <= 8; ++save)
        commitProjectFolder(QStringLiteral("relproj"), files, localFileSystem());
    QDir::setCurrent(before);
    EXPECT_EQ(filesUnder(working.filePath("relproj")),
              QStringList({"AutoRunSrc/AutoRunSrc.bin", "AutoRunSrc/Images/Back.png",
                           "AutoRunSrc/Notes/todo.txt"}));
}

} // namespace
