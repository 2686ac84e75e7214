#pragma once

#include "save_file_system.h"

#include <QString>

class QFileDevice;

// The steps of a durable save that each operating system takes its own way
// (save_file_system_posix.cpp, save_file_system_windows.cpp). A step that
// fails leaves the system's error for systemErrorText().
namespace saveSteps {

// The file's written bytes on the disk, not only in a cache.
bool flushToDisk(QFileDevice& file);
// The folder's list of names on the disk.
bool syncFolderNames(const QString& path);
bool linkFile(const QString& from, const QString& to);
// Fails when `to` exists.
bool renameNoReplace(const QString& from, const QString& to);
bool renameReplacing(const QString& from, const QString& to);
// Failed leaves the system's error; Unsupported changes nothing.
TSaveFileSystem::TExchange exchangeFolders(const QString& first, const QString& second);
// Why the last failed step failed, as the system says it.
QString systemErrorText();

} // namespace saveSteps
