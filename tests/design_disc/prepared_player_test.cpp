/*
 * Saves a prepared player runtime into a base folder and checks which files are copied, kept,
 * replaced or removed. Tests edit a map of paths and contents, write it out together with its
 * manifest as the designer's prepared build, then save and compare the base folder with it. Files
 * already on the disc are altered by hand between saves, so that their contents tell whether a
 * save copied them again. A save returns its failures as a list of texts, and an empty list means
 * success.
 */
#include "design_support/designer_fixture.h"

#include "design_disc/disc_files.h"
#include "design_disc/player_files.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A designer folder whose build prepared the player's runtime: the files as
// they lie on a disc, and the manifest naming them.
class PreparedPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepare("autorun.sh", "#!/bin/sh\n");
        prepare("AutoRunLib/autorun", "the player");
        prepare("AutoRunLib/lib/libQt6Core.so.6", "core 1");
        prepare("AutoRunLib/plugins/platforms/libqxcb.so", "xcb 1");
        writeManifest();
    }

    QString prepared(const QString& path) const { return m_designer.runtimePath(path); }
    QString inBase(const QString& path) const { return m_base.filePath(path); }

    // Changes the map alone. The designer's folder follows at the next writeManifest(), so a test
    // calls that before the save that should see the change.
    void prepare(const QString& path, const QByteArray& bytes) { m_files.insert(path, bytes); }
    void unprepare(const QString& path) { m_files.remove(path); }
    void writeManifest() { m_designer.prepareRuntime(m_files); }

    QStringList save() const
    {
        return writePlayerFiles(m_base.path(), m_designer.executablePath());
    }

    TDesignerFolder m_designer;
    QTemporaryDir m_base;
    QMap<QString, QByteArray> m_files;
};

TEST_F(PreparedPlayer, ASaveCarriesEveryFileWhereTheDiscWantsIt)
{
    EXPECT_EQ(playerStartName(), "autorun.sh");
    EXPECT_EQ(save(), QStringList());
    // The map's keys are paths relative to the base folder, so the same key names the prepared
    // file and its place on the disc.
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
        EXPECT_EQ(fileBytes(inBase(file.key())), file.value()) << file.key().toStdString();
    EXPECT_TRUE(QFileInfo(inBase("AutoRunLib/autorun")).isExecutable());
    EXPECT_TRUE(QFileInfo(inBase("autorun.sh")).isExecutable());
    EXPECT_FALSE(QFileInfo(inBase("AutoRunLib/lib/libQt6Core.so.6")).isExecutable());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/manifest")), fileBytes(prepared("manifest")));
    // The plain player is not carried beside the start script.
    EXPECT_FALSE(QFileInfo::exists(inBase("autorun")));
}

TEST_F(PreparedPlayer, OnlyWhatChangedIsCopiedAgain)
{
    ASSERT_EQ(save(), QStringList());
    // Marks on the disc's copies, of the same size: a copy would undo them.
    writeFile(inBase("AutoRunLib/lib/libQt6Core.so.6"), "mark 1");
    // "mark1" has five bytes like "xcb 1", and "mark 1" six like "core 1". With sizes and manifest
    // unchanged, the save has no sign that the copies differ and leaves them.
    writeFile(inBase("AutoRunLib/plugins/platforms/libqxcb.so"), "mark1");

    EXPECT_EQ(save(), QStringList());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/lib/libQt6Core.so.6")), "mark 1");

    // A new build changed one library, dropped the plugin and added one.
    // The rest stays as the disc holds it, and so does a file of someone
    // else's in the runtime folder.
    writeFile(inBase("AutoRunLib/autorun"), "the plaYer");
    writeFile(inBase("AutoRunLib/notes.txt"), "kept");
    // "core 2" is as long as "core 1", so the size cannot give the change away. The new manifest's
    // entry for the file has to.
    prepare("AutoRunLib/lib/libQt6Core.so.6", "core 2");
    unprepare("AutoRunLib/plugins/platforms/libqxcb.so");
    prepare("AutoRunLib/plugins/platforms/libqwayland-generic.so", "wayland");
    writeManifest();
    EXPECT_EQ(save(), QStringList());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/lib/libQt6Core.so.6")), "core 2");
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/plugins/platforms/libqwayland-generic.so")), "wayland");
    // The old manifest named this plugin and the new one does not, so it is removed. notes.txt was
    // in neither and stays.
    EXPECT_FALSE(QFileInfo::exists(inBase("AutoRunLib/plugins/platforms/libqxcb.so")));
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/manifest")), fileBytes(prepared("manifest")));
    // The hand-made mark survives, which shows that an unchanged entry is not copied even when
    // other files are.
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/autorun")), "the plaYer");
    EXPECT_TRUE(QFileInfo(inBase("AutoRunLib/autorun")).isExecutable());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/notes.txt")), "kept");
}

TEST_F(PreparedPlayer, AReadOnlyFileThatMustChangeKeepsTheWholeOldRuntime)
{
    ASSERT_EQ(save(), QStringList());
    const QString core = inBase("AutoRunLib/lib/libQt6Core.so.6");
    QFile::setPermissions(core, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    prepare("AutoRunLib/lib/libQt6Core.so.6", "core 2");
    // A second changed file, itself writable. It must keep its old content too, or the disc would
    // mix two builds.
    prepare("AutoRunLib/autorun", "the player, built again");
    writeManifest();
    EXPECT_EQ(save(), QStringList(core + " is read-only and was not replaced"));
    EXPECT_EQ(fileBytes(core), "core 1");
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/autorun")), "the player");
    QFile::setPermissions(core, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(PreparedPlayer, ADiscWithoutItsManifestOrWithAShortCopyIsCopiedAgain)
{
    ASSERT_EQ(save(), QStringList());
    // Three bytes where the manifest's file has ten: the manifests still agree, so the wrong size
    // is what brings the copy back.
    writeFile(inBase("AutoRunLib/autorun"), "cut");
    EXPECT_EQ(save(), QStringList());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/autorun")), "the player");

    // A save stopped while copying leaves no manifest behind.
    writeFile(inBase("AutoRunLib/lib/libQt6Core.so.6"), "mark 1");
    // The mark has the right size, but with no manifest on the disc nothing vouches for the file,
    // so it is copied again.
    QFile::remove(inBase("AutoRunLib/manifest"));
    EXPECT_EQ(save(), QStringList());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/lib/libQt6Core.so.6")), "core 1");
}

TEST_F(PreparedPlayer, APlayerAnOlderSaveLeftAtTheRootGoes)
{
    writeFile(inBase("autorun"), "old player");
    EXPECT_EQ(save(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(inBase("autorun")));
}

} // namespace
