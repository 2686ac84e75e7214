/*
 * Interrupts the copying of a player runtime at each of its file system steps and checks that the
 * disc is left with one build or the other, not a blend. Setup saves an old build, prepares a
 * changed one, and counts the steps an undisturbed update takes. Each test then repeats the update
 * once per step on a fresh copy of the old disc, with a power cut or a lasting failure at that
 * step. The disc is first judged as the start script would find it, then recovered and compared
 * with both builds. All of this runs for several kinds of medium.
 */
#include "design_support/designer_fixture.h"

#include "design_disc/player_files.h"
#include "design_disc/player_runtime_copy.h"
#include "support/faulty_file_system.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The runtime folder `folder` of the base folder holds every file its
// manifest names there, with the size and hash it names.
bool isWhole(const QString& baseFolder, const QString& folder)
{
    const QString prefix = playerRuntimeFolderName() + u'/';
    const QList<QByteArray> entries =
        fileBytes(QDir(baseFolder).filePath(folder + u'/' + playerManifestName()))
            .split('\n');
    int inFolder = 0;
    for (const QByteArray& entry : entries) {
        const QString path = manifestEntryPath(entry);
        // Entries outside the runtime folder are passed over here; starts() looks for the start
        // script itself.
        if (!path.startsWith(prefix))
            continue;
        // The manifest names files under the final folder name, so the prefix is exchanged for the
        // folder under test: "AutoRunLib/lib/x" is read from "AutoRunLib.new/lib/x" when `folder`
        // is "AutoRunLib.new".
        const QByteArray bytes =
            fileBytes(QDir(baseFolder).filePath(folder + u'/' + path.mid(prefix.size())));
        // Rebuilds the entry from the bytes found and compares the text, which covers size and
        // hash in one go. split() took the newline off, so it is put back.
        if (manifestEntry(path, bytes) != entry + '\n')
            return false;
        ++inFolder;
    }
    // A manifest that names nothing in the folder must not pass as whole, as the loop alone would
    // let it.
    return inFolder > 0;
}

// What the start script needs: itself, and the runtime folder whole.
bool starts(const QString& baseFolder)
{
    return QFileInfo::exists(QDir(baseFolder).filePath(playerStartName())) &&
           isWhole(baseFolder, playerRuntimeFolderName());
}

// The one moment a swap by renames has no folder under the runtime's name:
// the new one is whole under its ready name.
bool isBetweenTheRenames(const QString& baseFolder)
{
    const QString name = playerRuntimeFolderName();
    return !QFileInfo::exists(QDir(baseFolder).filePath(name)) &&
           isWhole(baseFolder, name + QStringLiteral(".new"));
}

// What a disc's file system can do. The two flags are handed to FaultyFileSystem, so the copy
// takes the path it would take on such a medium.
struct TMedium {
    const char* name;
    bool canExchange;
    bool canLink;
};

// A disc that holds the runtime of one build, saved by the designer of the
// next, which changed the player and the start script, dropped a plugin and
// added a library.
class RuntimeCopyKill : public ::testing::TestWithParam<TMedium> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(playerRuntimeFolderName().isEmpty());
        // The old build must be saved before prepareRuntime() below replaces what files() returns.
        ASSERT_EQ(copyPlayerRuntime(m_oldDisc.path(), files(), localFileSystem()), QStringList());
        m_oldFiles = filesUnder(m_oldDisc.path());

        QMap<QString, QByteArray> next = TDesignerFolder::runtimeFiles();
        next.insert(QStringLiteral("AutoRunLib/autorun"), "the player, built again");
        next.insert(QStringLiteral("autorun.sh"), "#!/bin/sh\n# built again\n");
        next.remove(QStringLiteral("quillmere-web.so"));
        next.insert(QStringLiteral("AutoRunLib/lib/libQt6Wayland.so.6"), "wayland 1");
        m_designer.prepareRuntime(next);

        const auto base = oldDisc();
        // Tests count their steps from 1, so step 0 lets this run go through undisturbed. It uses
        // the medium's own abilities because the number of steps may depend on them.
        FaultyFileSystem counting(0, FaultyFileSystem::Fault::Once, GetParam().canExchange,
                                  GetParam().canLink);
        ASSERT_EQ(copyPlayerRuntime(base->path(), files(), counting), QStringList());
        m_steps = counting.steps();
        m_newFiles = filesUnder(base->path());
        // If both builds looked alike, whatTheNextSaveFinds() could not tell Old from New.
        ASSERT_NE(m_newFiles, m_oldFiles);
    }

    QVector<TPlayerFile> files() const { return playerFilesToCarry(m_designer.executablePath()); }

    // Each interrupted run needs its own copy, since it leaves the disc changed. The folder is
    // deleted with the pointer.
    std::unique_ptr<QTemporaryDir> oldDisc() const
    {
        auto base = std::make_unique<QTemporaryDir>();
        copyFolder(m_oldDisc.path(), base->path());
        return base;
    }

    enum class Found { Old, New, Mixed };

    Found whatTheNextSaveFinds(const QString& baseFolder) const
    {
        // Recovery works on the real file system, without faults. The whole base folder is
        // compared afterwards, so a leftover temporary file also counts as Mixed.
        recoverPlayerRuntime(baseFolder, localFileSystem());
        const QMap<QString, QByteArray> found = filesUnder(baseFolder);
        return found == m_oldFiles ? Found::Old : found == m_newFiles ? Found::New : Found::Mixed;
    }

    TDesignerFolder m_designer;
    QTemporaryDir m_oldDisc;
    QMap<QString, QByteArray> m_oldFiles;
    QMap<QString, QByteArray> m_newFiles;
    int m_steps = 0;
};

TEST_P(RuntimeCopyKill, AKillAtAnyStepLeavesARuntimeThatStarts)
{
    int seen[3] = {};
    for (int step = 1; step <= m_steps; ++step) {
        const auto base = oldDisc();
        FaultyFileSystem dying(step, FaultyFileSystem::Fault::PowerCut, GetParam().canExchange,
                               GetParam().canLink);
        // The exception stands for the process dying, so it is swallowed and the disc is examined
        // as it was left.
        try {
            copyPlayerRuntime(base->path(), files(), dying);
        } catch (const PowerCut&) {
        }
        // Without an exchange the start script finds no folder for the
        // moment between two renames; the next save finishes it.
        EXPECT_TRUE(starts(base->path()) ||
                    (!GetParam().canExchange && isBetweenTheRenames(base->path())))
            << "killed at step " << step << " of " << m_steps;
        // Must come after the check of starts(), because recovery may repair what that check is
        // meant to see.
        const Found found = whatTheNextSaveFinds(base->path());
        EXPECT_NE(found, Found::Mixed) << "killed at step " << step << " of " << m_steps;
        ++seen[int(found)];
    }
    // Both outcomes must occur, which shows that the steps reach from before the switch of builds
    // to after it.
    EXPECT_GT(seen[int(Found::Old)], 0);
    EXPECT_GT(seen[int(Found::New)], 0);
}

TEST_P(RuntimeCopyKill, AMediumThatFailsLeavesTheOldRuntimeWholeAndSaysSo)
{
    for (int step = 1; step <= m_steps; ++step) {
        const auto base = oldDisc();
        FaultyFileSystem failing(step, FaultyFileSystem::Fault::FromThenOn,
                                 GetParam().canExchange, GetParam().canLink);
        const QStringList failures = copyPlayerRuntime(base->path(), files(), failing);
        EXPECT_TRUE(starts(base->path()) ||
                    (!GetParam().canExchange && isBetweenTheRenames(base->path())))
            << "failing from step " << step;
        const Found found = whatTheNextSaveFinds(base->path());
        EXPECT_NE(found, Found::Mixed) << "failing from step " << step;
        // A failure that leaves the old build must be reported. Once the new build is in place,
        // the list may be empty or not.
        if (found == Found::Old) {
            EXPECT_FALSE(failures.isEmpty()) << "failing from step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Media, RuntimeCopyKill,
                         ::testing::Values(TMedium{"ext4", true, true},
                                           TMedium{"FAT", false, false},
                                           TMedium{"links without exchange", false, true}),
                         [](const ::testing::TestParamInfo<TMedium>& medium) {
                             QString name = QString::fromLatin1(medium.param.name);
                             // Test names may hold letters, digits and underscores, so "links
                             // without exchange" becomes "links_without_exchange".
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

} // namespace
