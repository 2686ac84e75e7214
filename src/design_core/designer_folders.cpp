/*
 * Decides where the settings file and the default project live, then fills the project folder if
 * needed. The one-argument designerFolders() finds out whether the designer's folder may be
 * written and hands the answer to the other overload, which builds the paths.
 * provideDefaultProject() works on that result, so it runs after them.
 */
#include "designer_folders.h"

#include "designer_settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString shippedProjectName = QStringLiteral("CDROM");

// Asking for the permission bits says yes to root on a read-only
// installation; creating a file tells the truth.
bool canCreateFilesIn(const QString& folder)
{
    // Qt replaces the X's with a unique ending, and the probe file is removed when this object
    // goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quillmere-probe-XXXXXX")));
    return probe.open();
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        // QFile::copy creates no folders, so the target's folder must exist first. Only files are
        // listed, so an empty source folder is not recreated.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

} // namespace

TDesignerFolders designerFolders(const QString& designerFolder)
{
    const bool systemWide = QFileInfo::exists(QDir(designerFolder).filePath(systemWideMarkerName));
    // The marker is tested first, so a system-wide folder is never probed.
    return designerFolders(designerFolder, !systemWide && canCreateFilesIn(designerFolder));
}

TDesignerFolders designerFolders(const QString& designerFolder, bool designerFolderWritable)
{
    TDesignerFolders folders;
    folders.designerFolder = designerFolder;
    if (designerFolderWritable) {
        folders.settingsFile = QDir(designerFolder).filePath(designerSettingsFileName);
        folders.defaultProjectFolder = QDir(designerFolder).filePath(shippedProjectName);
        return folders;
    }
    folders.userFolders = true;
    // Both locations contain the application's name, which must therefore be set before this call.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folders.settingsFile = QDir(config).filePath(designerSettingsFileName);
    folders.defaultProjectFolder = QDir(data).filePath(shippedProjectName);
    return folders;
}

void provideDefaultProject(const TDesignerFolders& folders)
{
    // An existing folder is left alone, which keeps the user's own changes to the project.
    if (!folders.userFolders || QFileInfo::exists(folders.defaultProjectFolder))
        return;
    copyFolder(QDir(folders.designerFolder).filePath(shippedProjectName),
               folders.defaultProjectFolder);
}
