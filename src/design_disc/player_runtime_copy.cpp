/*
 * Replaces the runtime folder of a base folder by building a complete new one and swapping it in.
 * copyPlayerRuntime first settles a copy that was stopped, then lets TRuntimeStage compare the
 * wanted files with the disc's manifest, and writes only if something differs and nothing that
 * must change is read-only. Files that belong outside the runtime folder wait in a subfolder of
 * the new one and are placed after the swap. File changes go through TSaveFileSystem.
 */
#include "player_runtime_copy.h"

#include "platform/folder_swap.h"
#include "platform/save_file_system.h"
#include "project/project_commit.h"
#include "project/project_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// A file counts as read-only when none of these three bits is set; one of them is enough to let it
// be replaced.
constexpr QFileDevice::Permissions anyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

const QString StagedRoot = QStringLiteral(".root");

TSwappedFolder runtimeFolderOf(const QString& baseFolder)
{
    return TSwappedFolder(baseFolder, playerRuntimeFolderName());
}

QString runtimePrefix()
{
    return playerRuntimeFolderName() + u'/';
}

QSet<QByteArray> manifestLines(const QString& path)
{
    // A manifest that cannot be opened gives an empty set, so no file counts as held and each one
    // is staged afresh.
    QFile file(path);
    QSet<QByteArray> lines;
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd())
            lines.insert(file.readLine().trimmed());
    return lines;
}

// The root files of the runtime now in place take their places.
void placeStagedRootFiles(const QString& baseFolder, const QString& runtime,
                          TSaveFileSystem& fileSystem)
{
    const QString staged = QDir(runtime).filePath(StagedRoot);
    // No staged folder means that nothing is waiting, which lets recoverPlayerRuntime call this at
    // the start of each copy.
    if (!fileSystem.exists(staged))
        return;
    bool placed = true;
    QDirIterator it(staged, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = QDir(baseFolder).filePath(QDir(staged).relativeFilePath(from));
        // The file operations stand before "&& placed" so that one failure does not short-circuit
        // the files after it.
        placed = fileSystem.makeFolder(QFileInfo(to).path()) && fileSystem.replaceFile(from, to) &&
                 placed;
    }
    fileSystem.syncFolder(baseFolder);
    // After a failure the staged files stay, and the next recoverPlayerRuntime tries them again.
    if (placed)
        fileSystem.removeTree(staged);
}

// One file of the new runtime folder: a second name of the disc's own copy,
// or a copy of the prepared file.
struct TStagedFile {
    QString from;
    QString to;
    bool fromDisc;
};

// The plan for one new runtime folder. The constructor only reads the disc and records what to
// stage; nothing is changed until write() is called, so the caller can ask isOnDisc() and
// readOnlyFiles() first.
class TRuntimeStage {
public:
    TRuntimeStage(const QString& baseFolder, const QVector<TPlayerFile>& files)
        : m_base(baseFolder)
        , m_folder(runtimeFolderOf(baseFolder))
        , m_held(manifestLines(QDir(m_folder.current).filePath(playerManifestName())))
    {
        QSet<QString> carried;
        for (const TPlayerFile& file : files) {
            carried.insert(file.targetName);
            m_entries.insert(file.manifestEntry);
            m_manifest += file.manifestEntry + '\n';
            const bool inRuntime = file.targetName.startsWith(runtimePrefix());
            const QString target = QDir(m_base).filePath(file.targetName);
            // An unchanged file of the runtime folder must still be staged, because the whole
            // folder is replaced. An unchanged root file stays where it is and needs nothing.
            if (onDisc(file)) {
                if (inRuntime)
                    stage(target, file.targetName.mid(runtimePrefix().size()), true);
                continue;
            }
            m_changed.append(target);
            // With a runtime folder named "rt", "rt/lib/a.so" is staged as "lib/a.so", while
            // "autorun.sh" goes to ".root/autorun.sh" until the swap is done.
            stage(file.source,
                  inRuntime ? file.targetName.mid(runtimePrefix().size())
                            : StagedRoot + u'/' + file.targetName,
                  false);
        }
        // Runs after the loop because it needs the complete set of carried names.
        carryForeignFiles(carried);
    }

    // The disc holds exactly this runtime.
    bool isOnDisc() const { return m_changed.isEmpty() && m_held == m_entries; }

    // Files that must change but may not.
    QStringList readOnlyFiles() const
    {
        QStringList found;
        // Files new to the disc are in m_changed too; the exists() test keeps them out, as a
        // missing file has no permission bits and would look read-only.
        for (const QString& path : m_changed)
            if (QFileInfo::exists(path) && !(QFile::permissions(path) & anyWrite))
                found += path;
        return found;
    }

    // Puts the new runtime in place; throws TProjectError when it cannot.
    void write(TSaveFileSystem& fileSystem) const
    {
        // Clears what a stopped save left behind, so that no stale file gets into the new folder.
        requireSaveStep(fileSystem.removeTree(m_folder.writing), fileSystem);
        try {
            writeStage(fileSystem);
        } catch (const TProjectError&) {
            // The swap has not begun here, so dropping the half-made stage leaves the current
            // runtime folder as it was.
            fileSystem.removeTree(m_folder.writing);
            throw;
        }
        if (const QString error = swapFolderIn(m_folder, m_base, fileSystem); !error.isEmpty())
            throw TProjectError(error);
        // Must follow the swap: only then does m_folder.current hold the new folder with its
        // staged root files.
        placeStagedRootFiles(m_base, m_folder.current, fileSystem);
    }

private:
    bool onDisc(const TPlayerFile& file) const
    {
        // The matching entry shows what was once written; the size catches a file cut short since
        // then without hashing it again.
        return m_held.contains(file.manifestEntry) &&
               QFileInfo(QDir(m_base).filePath(file.targetName)).size() ==
                   QFileInfo(file.source).size();
    }

    void stage(const QString& from, const QString& pathInStage, bool fromDisc)
    {
        const QString to = QDir(m_folder.writing).filePath(pathInStage);
        // Collects each parent folder once, for writeStage to make before it fills them.
        m_folders.insert(QFileInfo(to).path());
        m_files.append({from, to, fromDisc});
    }

    // What the old runtime folder holds beyond its manifest was put there by
    // someone else, and moves along.
    void carryForeignFiles(const QSet<QString>& carried)
    {
        QSet<QString> named;
        for (const QByteArray& line : m_held)
            named.insert(manifestEntryPath(line));
        const QDir runtime(m_folder.current);
        QDirIterator it(m_folder.current, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = runtime.relativeFilePath(it.next());
            const QString onDisc = runtimePrefix() + path;
            // A file named by the old manifest is either staged already or no longer wanted, so it
            // is not carried: "rt/old.so" missing from the new list disappears, while
            // "rt/notes.txt" in neither list moves along. Where a foreign file has the name of a
            // carried one, the carried one wins.
            if (path == playerManifestName() || path.startsWith(StagedRoot + u'/') ||
                named.contains(onDisc) || carried.contains(onDisc))
                continue;
            stage(it.filePath(), path, true);
        }
    }

    void writeStage(TSaveFileSystem& fileSystem) const
    {
        QStringList folders(m_folders.cbegin(), m_folders.cend());
        // Added explicitly since the manifest goes there, even if no staged file lies directly in
        // it.
        folders += m_folder.writing;
        // A parent's path is a prefix of its children's, so sorting puts it first and it is made
        // before them.
        folders.sort();
        for (const QString& folder : folders)
            requireSaveStep(fileSystem.makeFolder(folder), fileSystem);
        // A link is tried only for the disc's own files, and a failed link falls back to a copy;
        // only a failed copy ends the save.
        for (const TStagedFile& file : m_files)
            requireSaveStep((file.fromDisc && fileSystem.linkFile(file.from, file.to)) ||
                                fileSystem.copyFile(file.from, file.to),
                            fileSystem);
        // The manifest last: a folder with it is whole.
        requireSaveStep(
            fileSystem.writeFile(QDir(m_folder.writing).filePath(playerManifestName()), m_manifest),
            fileSystem);
        // Folders are synced once all their names exist, and before write() swaps the stage in.
        for (const QString& folder : folders)
            requireSaveStep(fileSystem.syncFolder(folder), fileSystem);
    }

    QString m_base;
    // Must stay declared before m_held, whose initializer reads the manifest below
    // m_folder.current.
    TSwappedFolder m_folder;
    QSet<QByteArray> m_held;
    // Kept as a set, so that isOnDisc() compares with m_held whatever the order of the lines.
    QSet<QByteArray> m_entries;
    QByteArray m_manifest;
    QStringList m_changed;
    QSet<QString> m_folders;
    QVector<TStagedFile> m_files;
};

} // namespace

void recoverPlayerRuntime(const QString& baseFolder, TSaveFileSystem& fileSystem)
{
    // A build without a runtime folder has nothing of its own to recover.
    if (playerRuntimeFolderName().isEmpty())
        return;
    const TSwappedFolder folder = runtimeFolderOf(baseFolder);
    // The swap is settled first, since the staged root files are looked for in whichever folder
    // ends up as the current one.
    recoverFolderSwap(folder, baseFolder, fileSystem);
    placeStagedRootFiles(baseFolder, folder.current, fileSystem);
}

QStringList copyPlayerRuntime(const QString& baseFolder, const QVector<TPlayerFile>& files,
                              TSaveFileSystem& fileSystem)
{
    // Has to come before the stage is built, because the constructor reads the current folder and
    // its manifest.
    recoverPlayerRuntime(baseFolder, fileSystem);
    const TRuntimeStage stage(baseFolder, files);
    if (stage.isOnDisc())
        return {};
    QStringList failures;
    for (const QString& path : stage.readOnlyFiles())
        failures += QStringLiteral("%1 is read-only and was not replaced")
                        .arg(QDir::toNativeSeparators(path));
    // All read-only files are gathered before anything is written, so a single one leaves the
    // whole runtime unchanged and the user sees the full list.
    if (!failures.isEmpty())
        return failures;
    try {
        stage.write(fileSystem);
    } catch (const TProjectError& error) {
        failures += QStringLiteral("The player's runtime could not be written, the old one stays: %1")
                        .arg(error.message());
    }
    return failures;
}
