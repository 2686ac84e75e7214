// A save of a shipped example with the runtime this build gathered: the
// Windows player lands at the base folder's root, where autorun.inf names
// it, and is copied again only when the disc's copy differs.
#include "design_disc/disc_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString bin = QStringLiteral(QUILL_BIN_DIR);

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

ino_t inodeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST(WindowsPlayerSave, AutorunExeLandsAtTheRootAndIsCopiedOnlyWhenItDiffers)
{
    const QByteArray player = fileBytes(bin + QStringLiteral("/disc-player/AUTORUN.EXE"));
    ASSERT_TRUE(player.startsWith("MZ")) << "the build gathered no Windows player";
    QTemporaryDir base;
    const QString exe = base.filePath(QStringLiteral("AUTORUN.EXE"));
    const QString designer = bin + QStringLiteral("/Quillmere");

    ASSERT_EQ(writePlayerFiles(base.path(), designer), QStringList());
    EXPECT_EQ(fileBytes(exe), player);
    // Part of the runtime the disc says it holds.
    const QByteArray entry = QByteArray::number(player.size()) + ' ' +
                             QCryptographicHash::hash(player, QCryptographicHash::Sha256).toHex() +
                             " AUTORUN.EXE\n";
    EXPECT_TRUE(fileBytes(base.filePath(QStringLiteral("AutoRunLib/manifest"))).contains(entry));

    // Unchanged: the very same file stays.
    const ino_t first = inodeOf(exe);
    ASSERT_NE(first, ino_t(0));
    ASSERT_EQ(writePlayerFiles(base.path(), designer), QStringList());
    EXPECT_EQ(inodeOf(exe), first);

    // A disc whose copy differs gets the build's again.
    {
        QFile damaged(exe);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("MZ damaged");
    }
    ASSERT_EQ(writePlayerFiles(base.path(), designer), QStringList());
    EXPECT_EQ(fileBytes(exe), player);
}

} // namespace
