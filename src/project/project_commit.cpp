#include "project_commit.h"

#include "platform/save_file_system.h"
#include "project_error.h"
#include "project_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace {

const QString ImagesFolder = QStringLiteral("Images");

struct TProjectFolders {
    QString current; // "AutoRunSrc": what the readers read
    QString writing; // being written; never complete as far as a reader knows
    QString ready;   // complete and synced: the save is done once it exists
    QString retired; // the previous project, on its way out

    explicit TProjectFolders(const QString& baseFolder)
    {
        const QDir base(baseFolder);
        current = base.filePath(projectFolderName());
        writing = current + QStringLiteral(".writing");
        ready = current + QStringLiteral(".new");
        retired = current + QStringLiteral(".old");
    }
};

[[noreturn]] void fail(const TSaveFileSystem& fileSystem)
{
    throw TProjectError(fileSystem.errorString());
}

void require(bool done, const TSaveFileSystem& fileSystem)
{
    if (!done)
        fail(fileSystem);
}

// Files the save does not own: those in subfolders other than Images, or in
// folders inside Images. The old save left them alone, so they move along.
TProjectFolderFiles foreignFiles(const QString& folder)
{
    TProjectFolderFiles files;
    // Absolute, so that the paths found are taken relative to it; a
    // relative one would be handed back unchanged.
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        const QString parent = QFileInfo(path).path();
        if (parent == QLatin1String(".") || parent == ImagesFolder)
            continue;
        QFile file(it.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw TProjectError(QStringLiteral("%1 cannot be read: %2")
                                    .arg(it.filePath(), file.errorString()));
        files.insert(path, file.readAll());
    }
    return files;
}

void writeFolder(const QString& folder, const TProjectFolderFiles& files,
                 TSaveFileSystem& fileSystem)
{
    QSet<QString> folders{folder, QDir(folder).filePath(ImagesFolder)};
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        folders.insert(QFileInfo(QDir(folder).filePath(file.key())).path());
    for (const QString& path : folders)
        require(fileSystem.makeFolder(path), fileSystem);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        require(fileSystem.writeFile(QDir(folder).filePath(file.key()), file.value()), fileSystem);
    for (const QString& path : folders)
        require(fileSystem.syncFolder(path), fileSystem);
}

// Swaps the written folder in by renames. Once `ready` exists the save is
// done as far as a reader knows; a step that fails before the new folder
// takes the project's name puts the old one back.
void swapByRenames(const TProjectFolders& folders, const QString& baseFolder,
                   TSaveFileSystem& fileSystem)
{
    require(fileSystem.rename(folders.writing, folders.ready), fileSystem);
    fileSystem.syncFolder(baseFolder);
    const bool hadProject = fileSystem.exists(folders.current);
    if (hadProject && !fileSystem.rename(folders.current, folders.retired)) {
        const QString error = fileSystem.errorString();
        fileSystem.removeTree(folders.ready);
        throw TProjectError(error);
    }
    if (!fileSystem.rename(folders.ready, folders.current)) {
        const QString error = fileSystem.errorString();
        if (!hadProject || fileSystem.rename(folders.retired, folders.current))
            fileSystem.removeTree(folders.ready);
        throw TProjectError(error);
    }
    fileSystem.syncFolder(baseFolder);
    fileSystem.removeTree(folders.retired);
}

} // namespace

void commitProjectFolder(const QString& baseFolder, const TProjectFolderFiles& files,
                         TSaveFileSystem& fileSystem)
{
    require(fileSystem.makeFolder(baseFolder), fileSystem);
    recoverInterruptedSave(baseFolder, fileSystem);
    const TProjectFolders folders(baseFolder);
    require(fileSystem.removeTree(folders.writing), fileSystem);

    TProjectFolderFiles content = foreignFiles(folders.current);
    content.insert(files);
    try {
        writeFolder(folders.writing, content, fileSystem);
    } catch (const TProjectError&) {
        fileSystem.removeTree(folders.writing);
        throw;
    }

    if (fileSystem.exists(folders.current)) {
        switch (fileSystem.exchange(folders.writing, folders.current)) {
        case TSaveFileSystem::TExchange::Done:
            // What is left under the written folder's name is the old project.
            fileSystem.syncFolder(baseFolder);
            fileSystem.removeTree(folders.writing);
            return;
        case TSaveFileSystem::TExchange::Failed: {
            const QString error = fileSystem.errorString();
            fileSystem.removeTree(folders.writing);
            throw TProjectError(error);
        }
        case TSaveFileSystem::TExchange::Unsupported:
            break;
        }
    }
    swapByRenames(folders, baseFolder, fileSystem);
}

void recoverInterruptedSave(const QString& baseFolder, TSaveFileSystem& fileSystem)
{
    const TProjectFolders folders(baseFolder);
    // Half written, or the old project after an exchange: never the one to keep.
    if (fileSystem.exists(folders.writing))
        fileSystem.removeTree(folders.writing);
    if (fileSystem.exists(folders.ready)) {
        if (fileSystem.exists(folders.current)) {
            if (!fileSystem.removeTree(folders.retired) ||
                !fileSystem.rename(folders.current, folders.retired))
                return;
        }
        if (!fileSystem.rename(folders.ready, folders.current))
            return;
        fileSystem.syncFolder(baseFolder);
    }
    if (fileSystem.exists(folders.retired)) {
        if (fileSystem.exists(folders.current))
            fileSystem.removeTree(folders.retired);
        else
            fileSystem.rename(folders.retired, folders.current);
    }
}
