#pragma once

#include "player_files.h"

#include <QStringList>

class TSaveFileSystem;

// How a base folder's copy of the player's runtime is replaced all or
// nothing. The runtime folder (playerRuntimeFolderName()) is made whole
// beside the old one, its manifest last, and swapped in (folder_swap.h).
// Files the disc already holds as the manifest names them enter the new
// folder as second names of the old copies where the file system has them
// (copies where not, as on FAT), so a save that changes one library copies
// one library. Changed files of the root (start script, plugins) travel
// inside the new folder, in ".root", and take their places, each in one
// step, once it is in: a save stopped at any point leaves a runtime that
// starts, the old one or the new (at worst with the old root files, which
// the next save replaces). Where the file system has no exchange (FAT) the
// swap is two renames, and between them the new folder is whole under its
// ready name only; the next save finishes it.

// Makes `files` (playerFilesToCarry) the runtime of the base folder, and
// first finishes or undoes a copy that was stopped. The texts say what
// failed, and the old runtime is then still whole. A file that must change
// but has no write permission is left as it is, as on the disc's own file
// systems, and so is the whole runtime then.
QStringList copyPlayerRuntime(const QString& baseFolder, const QVector<TPlayerFile>& files,
                              TSaveFileSystem& fileSystem);

// Finishes or undoes a runtime copy that was stopped, as far as the file
// system lets it; also where this designer has no runtime to copy.
void recoverPlayerRuntime(const QString& baseFolder, TSaveFileSystem& fileSystem);
