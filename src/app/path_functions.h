#pragma once

#include <QString>
#include <QStringList>

// Paths here may be written with either separator: stored paths use '\',
// the file system '/'.

// The text behind the last separator; the whole input when it has none.
QString fileNameOfPath(const QString& path);

// The input without its last component, the trailing separator kept.
QString folderOfPath(const QString& path);

// The running executable's full path as it was started (argv[0] made
// absolute), without resolving links: a link named like the player on a disc
// must behave like a copy.
QString executablePath(const QString& argv0);

// Folder of the running executable without the trailing separator.
QString executableFolder();

// Records argv[0] once at start-up so executableFolder() can answer.
void setExecutablePath(const QString& path);
