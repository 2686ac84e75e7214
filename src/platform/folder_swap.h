#pragma once

#include <QString>

class TSaveFileSystem;

// How a folder of a base folder is replaced all or nothing. The new content
// is written whole beside the old folder, under NAME.writing, and synced;
// then it is swapped in: in one exchange where the file system has one,
// otherwise by renaming it NAME.new (from then on the replacement counts as
// done), the old folder NAME.old and the new one NAME. A run stopped at any
// point leaves sibling folders that recoverFolderSwap resolves to exactly
// one complete folder.
struct TSwappedFolder {
    QString current; // NAME: what the readers read
    QString writing; // being written; never complete as far as a reader knows
    QString ready;   // complete and synced: the replacement is done once it exists
    QString retired; // the previous folder, on its way out

    TSwappedFolder(const QString& baseFolder, const QString& name);
};

// Swaps the written and synced `writing` folder in for `current` (which
// need not exist). Empty when done; otherwise why not, and `current` is
// still the old folder as far as a reader knows.
QString swapFolderIn(const TSwappedFolder& folder, const QString& baseFolder,
                     TSaveFileSystem& fileSystem);

// Finishes or undoes a swap that was stopped, as far as the file system
// lets it (a read-only medium changes nothing).
void recoverFolderSwap(const TSwappedFolder& folder, const QString& baseFolder,
                       TSaveFileSystem& fileSystem);

// The folder that recoverFolderSwap would leave as `current`, where it
// lies now: for a reader that must not change the medium.
QString completedSide(const TSwappedFolder& folder, TSaveFileSystem& fileSystem);
