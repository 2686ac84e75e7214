#include "project_commit.h"

#include "platform/folder_stand_in.h"
#include "platform/folder_swap.h"
#include "platform/save_file_system.h"
#include "project_error.h"
#include "project_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace {

const QString ImagesFolder = QStringLiteral("Images");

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
        requireSaveStep(fileSystem.makeFolder(path), fileSystem);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        requireSaveStep(fileSystem.writeFile(QDir(folder).filePath(file.key()), file.value()), fileSystem);
    for (const QString& path : folders)
        requireSaveStep(fileSystem.syncFolder(path), fileSystem);
}

} // namespace

void requireSaveStep(bool done, const TSaveFileSystem& fileSystem)
{
    if (!done)
        throw TProjectError(fileSystem.errorString());
}

void commitProjectFolder(const QString& baseFolder, const TProjectFolderFiles& files,
                         TSaveFileSystem& fileSystem)
{
    TProjectFolderCommit(baseFolder, fileSystem).commit(files);
}

TProjectFolderCommit::TProjectFolderCommit(const QString& baseFolder, TSaveFileSystem& fileSystem)
    : m_baseFolder(baseFolder)
    , m_fileSystem(fileSystem)
{
    requireSaveStep(fileSystem.makeFolder(baseFolder), fileSystem);
    recoverInterruptedSave(baseFolder, fileSystem);
    const TSwappedFolder folders = projectFolderOf(baseFolder);
    requireSaveStep(fileSystem.removeTree(folders.writing), fileSystem);
    requireSaveStep(fileSystem.makeFolder(folders.writing), fileSystem);
}

void TProjectFolderCommit::writeEarly(const QString& path, const QByteArray& bytes)
{
    const std::lock_guard oneStepAtATime(m_step);
    if (m_failure)
        return;
    try {
        requireSaveStep(
            m_fileSystem.writeFile(QDir(projectFolderOf(m_baseFolder).writing).filePath(path), bytes),
            m_fileSystem);
        m_written.insert(path, bytes);
    } catch (...) {
        m_failure = std::current_exception();
    }
}

void TProjectFolderCommit::throwIfEarlyWriteFailed() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void TProjectFolderCommit::commit(const TProjectFolderFiles& files)
{
    const TSwappedFolder folders = projectFolderOf(m_baseFolder);
    try {
        TProjectFolderFiles content = foreignFiles(folders.current);
        content.insert(files);
        TProjectFolderFiles toWrite;
        for (auto file = content.cbegin(); file != content.cend(); ++file)
            if (const auto written = m_written.constFind(file.key());
                written == m_written.cend() || *written != file.value())
                toWrite.insert(file.key(), file.value());
        writeFolder(folders.writing, toWrite, m_fileSystem);
    } catch (const TProjectError&) {
        abandon();
        throw;
    }
    if (const QString error = swapFolderIn(folders, m_baseFolder, m_fileSystem); !error.isEmpty())
        throw TProjectError(error);
}

void TProjectFolderCommit::abandon()
{
    m_fileSystem.removeTree(projectFolderOf(m_baseFolder).writing);
}

void recoverInterruptedSave(const QString& baseFolder, TSaveFileSystem& fileSystem)
{
    recoverFolderSwap(projectFolderOf(baseFolder), baseFolder, fileSystem);
}

TSwappedFolder projectFolderOf(const QString& baseFolder)
{
    return TSwappedFolder(baseFolder, projectFolderName());
}

void readStoppedSaveInPlace(const QString& baseFolder)
{
    const TSwappedFolder folder = projectFolderOf(baseFolder);
    const QString side = completedSide(folder, localFileSystem());
    if (side != folder.current)
        readFolderFrom(folder.current, side);
}
