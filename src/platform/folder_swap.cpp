#include "folder_swap.h"

#include "save_file_system.h"

#include <QDir>

TSwappedFolder::TSwappedFolder(const QString& baseFolder, const QString& name)
    : current(QDir(baseFolder).filePath(name))
    , writing(current + QStringLiteral(".writing"))
    , ready(current + QStringLiteral(".new"))
    , retired(current + QStringLiteral(".old"))
{
}

namespace {

// Has a rename in the base folder on the disk. Its failure is no reason to
// stop: the rename has happened, and each folder it names was synced whole
// beforehand, so whichever renames a power cut keeps, recoverFolderSwap finds
// one complete folder. Stopping would tell the author that a save failed
// which readers already find done; what the failure costs is only that a cut
// soon after may bring the previous folder back.
void settleRename(const QString& baseFolder, TSaveFileSystem& fileSystem)
{
    static_cast<void>(fileSystem.syncFolder(baseFolder));
}

// Once `ready` exists the swap is done as far as a reader knows; a step
// that fails before the new folder takes the old one's name puts the old
// one back.
QString swapByRenames(const TSwappedFolder& folder, const QString& baseFolder,
                      TSaveFileSystem& fileSystem)
{
    if (!fileSystem.rename(folder.writing, folder.ready))
        return fileSystem.errorString();
    settleRename(baseFolder, fileSystem);
    const bool hadFolder = fileSystem.exists(folder.current);
    if (hadFolder && !fileSystem.rename(folder.current, folder.retired)) {
        const QString error = fileSystem.errorString();
        fileSystem.removeTree(folder.ready);
        return error;
    }
    if (!fileSystem.rename(folder.ready, folder.current)) {
        const QString error = fileSystem.errorString();
        if (!hadFolder || fileSystem.rename(folder.retired, folder.current))
            fileSystem.removeTree(folder.ready);
        return error;
    }
    settleRename(baseFolder, fileSystem);
    fileSystem.removeTree(folder.retired);
    return {};
}

} // namespace

QString swapFolderIn(const TSwappedFolder& folder, const QString& baseFolder,
                     TSaveFileSystem& fileSystem)
{
    if (fileSystem.exists(folder.current)) {
        switch (fileSystem.exchange(folder.writing, folder.current)) {
        case TSaveFileSystem::TExchange::Done:
            // What is left under the written folder's name is the old one.
            settleRename(baseFolder, fileSystem);
            fileSystem.removeTree(folder.writing);
            return {};
        case TSaveFileSystem::TExchange::Failed: {
            const QString error = fileSystem.errorString();
            fileSystem.removeTree(folder.writing);
            return error;
        }
        case TSaveFileSystem::TExchange::Unsupported:
            break;
        }
    }
    return swapByRenames(folder, baseFolder, fileSystem);
}

void recoverFolderSwap(const TSwappedFolder& folder, const QString& baseFolder,
                       TSaveFileSystem& fileSystem)
{
    // Half written, or the old folder after an exchange: never the one to keep.
    if (fileSystem.exists(folder.writing))
        fileSystem.removeTree(folder.writing);
    if (fileSystem.exists(folder.ready)) {
        if (fileSystem.exists(folder.current)) {
            if (!fileSystem.removeTree(folder.retired) ||
                !fileSystem.rename(folder.current, folder.retired))
                return;
        }
        if (!fileSystem.rename(folder.ready, folder.current))
            return;
        settleRename(baseFolder, fileSystem);
    }
    if (fileSystem.exists(folder.retired)) {
        if (fileSystem.exists(folder.current))
            fileSystem.removeTree(folder.retired);
        else
            fileSystem.rename(folder.retired, folder.current);
    }
}

QString completedSide(const TSwappedFolder& folder, TSaveFileSystem& fileSystem)
{
    if (fileSystem.exists(folder.ready))
        return folder.ready;
    if (!fileSystem.exists(folder.current) && fileSystem.exists(folder.retired))
        return folder.retired;
    return folder.current;
}
