/*
 * Splits paths at their last separator and answers where the executable lies. executableFolder
 * relies on setExecutablePath having run; until then it falls back to Qt's application folder.
 */
#include "path_functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

qsizetype lastSeparator(const QString& path)
{
    // Gives -1 when neither separator occurs; the callers' + 1 turns that into 0, so the file name
    // is the whole input and the folder is empty.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

QString& recordedExecutablePath()
{
    static QString path;
    return path;
}

} // namespace

QString fileNameOfPath(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString folderOfPath(const QString& path)
{
    return path.left(lastSeparator(path) + 1);
}

QString executablePath(const QString& argv0)
{
    // A slash means a path, taken relative to the current folder, so this must run before anything
    // changes that folder.
    if (argv0.contains(u'/'))
        return QDir::cleanPath(QDir::current().absoluteFilePath(argv0));
    // Started through PATH: the shell found it there, so do we.
    const QString found = QStandardPaths::findExecutable(argv0);
    return found.isEmpty() ? QCoreApplication::applicationFilePath() : found;
}

void setExecutablePath(const QString& path)
{
    recordedExecutablePath() = path;
}

QString executableFolder()
{
    const QString& path = recordedExecutablePath();
    const QString folder =
        path.isEmpty() ? QCoreApplication::applicationDirPath() : folderOfPath(path);
    // The size check keeps the root: "/opt/app/" becomes "/opt/app", but "/" stays as it is.
    return folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\'))
               ? folder.chopped(1)
               : folder;
}
