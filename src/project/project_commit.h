#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <exception>
#include <mutex>

class TSaveFileSystem;
struct TSwappedFolder;

// How a project folder is replaced all or nothing. The new folder is
// written whole beside the old one ("AutoRunSrc.writing"), every file and
// folder synced, then swapped in: in one exchange where the file system has
// one, otherwise by renaming it "AutoRunSrc.new" (from then on the save
// counts as done), the old folder "AutoRunSrc.old" and the new one
// "AutoRunSrc". A run stopped at any point leaves sibling folders that
// recoverInterruptedSave resolves to exactly one complete project.

// The files of a project folder by their path inside it ("/" separators).
using TProjectFolderFiles = QMap<QString, QByteArray>;

// Throws TProjectError with the file system's reason unless the step was `done`.
void requireSaveStep(bool done, const TSaveFileSystem& fileSystem);

// Makes `files` the whole content of the base folder's project folder,
// except that subfolders other than "Images", and folders inside "Images",
// are carried over from the old folder as they are. Throws TProjectError;
// the old project is then still the one a reader finds.
void commitProjectFolder(const QString& baseFolder, const TProjectFolderFiles& files,
                         TSaveFileSystem& fileSystem);

// The same in steps, for a writer that has some files ready before others:
// those are written into the new folder at once, from any thread, while the
// rest is still being made. The file system takes one step at a time, and
// none after a step has failed.
class TProjectFolderCommit {
public:
    // Readies the new folder beside the old one. Throws TProjectError.
    TProjectFolderCommit(const QString& baseFolder, TSaveFileSystem& fileSystem);

    // Writes a file of the new folder now; a failure is kept for
    // throwIfEarlyWriteFailed.
    void writeEarly(const QString& path, const QByteArray& bytes);
    // Throws what stopped an early write, once every early write is done.
    void throwIfEarlyWriteFailed() const;
    // Writes the rest of the folder's `files` (what was written early with
    // other bytes too) and swaps the folder in. Throws TProjectError.
    void commit(const TProjectFolderFiles& files);
    // Takes the new folder away, for a writer that stops before commit
    // with a TProjectError.
    void abandon();

private:
    QString m_baseFolder;
    TSaveFileSystem& m_fileSystem;
    std::mutex m_step;
    TProjectFolderFiles m_written;
    std::exception_ptr m_failure;
};

// Finishes or undoes a save that was stopped, as far as the file system
// lets it (a read-only medium changes nothing); the player and the designer
// call it before they read.
void recoverInterruptedSave(const QString& baseFolder, TSaveFileSystem& fileSystem);

// The base folder's project folder with the names a stopped save gives it
// (folder_swap.h).
TSwappedFolder projectFolderOf(const QString& baseFolder);

// For a tool that only reads: the project folder is read, for the rest of
// the run, from where recoverInterruptedSave would take it, without a
// change to the medium.
void readStoppedSaveInPlace(const QString& baseFolder);
