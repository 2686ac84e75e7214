// The Windows side of the file-system steps of a durable save, run under
// Wine: each does what the commit expects of it, and a failure says why.
#include "platform/save_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened reads as "(missing)", so a failed comparison shows that instead of
// passing for an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class SaveStepsOnWindows : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    TSaveFileSystem& m_files = localFileSystem();
    // GoogleTest builds a new fixture for each test, so each starts in its own empty folder,
    // deleted with the fixture.
    QTemporaryDir m_folder;
};

TEST_F(SaveStepsOnWindows, WritesCopiesAndLinksFiles)
{
    ASSERT_TRUE(m_files.writeFile(path("a"), "first")) << m_files.errorString().toStdString();
    // The second text is shorter on purpose: written over "first" without truncating, it would
    // leave "newst".
    ASSERT_TRUE(m_files.writeFile(path("a"), "new")) << m_files.errorString().toStdString();
    EXPECT_EQ(fileBytes(path("a")), "new");
    ASSERT_TRUE(m_files.copyFile(path("a"), path("copy"))) << m_files.errorString().toStdString();
    EXPECT_EQ(fileBytes(path("copy")), "new");
    ASSERT_TRUE(m_files.linkFile(path("a"), path("link"))) << m_files.errorString().toStdString();
    EXPECT_EQ(fileBytes(path("link")), "new");
    // The name is already taken by the link just made, so this call has to be refused.
    EXPECT_FALSE(m_files.linkFile(path("a"), path("link")));
    EXPECT_TRUE(m_files.errorString().contains(QStringLiteral("cannot be linked")));
}

TEST_F(SaveStepsOnWindows, RenameKeepsWhatIsThereAndReplaceTakesItsPlace)
{
    ASSERT_TRUE(m_files.writeFile(path("from"), "from"));
    ASSERT_TRUE(m_files.writeFile(path("to"), "to"));
    // Both names exist here, so a plain rename must fail and leave the target's bytes alone.
    EXPECT_FALSE(m_files.rename(path("from"), path("to")));
    EXPECT_TRUE(m_files.errorString().contains(QStringLiteral("cannot be renamed")));
    EXPECT_EQ(fileBytes(path("to")), "to");

    ASSERT_TRUE(m_files.rename(path("from"), path("moved"))) << m_files.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(path("from")));
    // The target is occupied again, but this call must succeed: the bytes "from" have gone from
    // "from" to "moved" to "to".
    ASSERT_TRUE(m_files.replaceFile(path("moved"), path("to"))) << m_files.errorString().toStdString();
    EXPECT_EQ(fileBytes(path("to")), "from");
    EXPECT_FALSE(QFile::exists(path("moved")));
}

TEST_F(SaveStepsOnWindows, FoldersSyncWhereTheyAreAndNeverExchange)
{
    // Neither level exists yet, so the parent has to be created as well.
    ASSERT_TRUE(m_files.makeFolder(path("one/inner")));
    ASSERT_TRUE(m_files.makeFolder(path("two")));
    EXPECT_TRUE(m_files.syncFolder(path("one")));
    EXPECT_FALSE(m_files.syncFolder(path("missing")));
    EXPECT_TRUE(m_files.errorString().contains(QStringLiteral("cannot be synced")));
    EXPECT_EQ(m_files.exchange(path("one"), path("two")), TSaveFileSystem::TExchange::Unsupported);
    // Only "one" was given an inner folder, so finding it still there shows the two were not
    // swapped.
    EXPECT_TRUE(QDir(path("one/inner")).exists());
    EXPECT_TRUE(m_files.removeTree(path("one")));
    EXPECT_FALSE(QDir(path("one")).exists());
}

} // namespace
