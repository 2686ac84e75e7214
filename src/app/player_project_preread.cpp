#include "player_project_preread.h"

#include "objects/class_registry.h"
#include "path_functions.h"
#include "platform/save_file_system.h"
#include "platform/stored_path.h"
#include "project/project_commit.h"

#include <QFileInfo>
#include <QThread>

namespace {

TPlayerProjectFile readBeside(const QString& executablePath)
{
    const QString baseFolder = folderOfPath(executablePath);
    // A save that was stopped may have left the project beside its folder.
    // Where the medium cannot be changed (a CD, a locked stick), the project
    // is read from where the recovery would have put it.
    recoverInterruptedSave(baseFolder, localFileSystem());
    readStoppedSaveInPlace(baseFolder);
    TPlayerProjectFile file;
    file.path = resolveStoredPath(baseFolder, QStringLiteral("\\AutoRunSrc\\AutoRunSrc.bin"));
    file.exists = QFileInfo::exists(file.path);
    if (file.exists)
        file.data = readProjectFileData(file.path, baseFolder);
    // The tables that objects are read through are built on first use:
    // built here, they are ready when the GUI thread reads the first page.
    for (const TClassInfo& info : TClassRegistry::instance().classes())
        info.table();
    return file;
}

} // namespace

TPlayerProjectPreread::TPlayerProjectPreread(const QString& executablePath)
{
    // Qt takes the first thread that meets its thread data for the main
    // thread; the worker's files would be that meeting if they came first,
    // and the application made after them would run off the main thread.
    QThread::currentThread();
    m_read = std::async(std::launch::async, readBeside, executablePath);
}

TPlayerProjectPreread::~TPlayerProjectPreread() = default;

TPlayerProjectFile TPlayerProjectPreread::take()
{
    return m_read.get();
}
