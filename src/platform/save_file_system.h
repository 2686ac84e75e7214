#pragma once

#include <QByteArray>
#include <QString>

// The file-system steps that an all-or-nothing save is made of. Each step
// either happens whole or reports failure with errorString() saying why;
// tests put a double in its place to fail any one of them.
class TSaveFileSystem {
public:
    enum class TExchange { Done, Unsupported, Failed };

    virtual ~TSaveFileSystem() = default;

    virtual bool exists(const QString& path) = 0;
    // The folder and any missing parents.
    virtual bool makeFolder(const QString& path) = 0;
    // Creates or truncates the file, writes the bytes and has them on the
    // disk (not only in a cache) before returning.
    virtual bool writeFile(const QString& path, const QByteArray& bytes) = 0;
    // Has the folder's list of names on the disk: what makes a file created
    // or renamed in it survive a power cut.
    virtual bool syncFolder(const QString& path) = 0;
    // A copy of the file with its permissions, on the disk before returning;
    // `to` is created or truncated.
    virtual bool copyFile(const QString& from, const QString& to) = 0;
    // A second name for the file; fails where the file system has none (FAT,
    // exFAT), and nothing changed then.
    virtual bool linkFile(const QString& from, const QString& to) = 0;
    // Fails when `to` exists.
    virtual bool rename(const QString& from, const QString& to) = 0;
    // Gives the file `from` the name `to` in one step, replacing a file there.
    virtual bool replaceFile(const QString& from, const QString& to) = 0;
    // Swaps two existing folders in one step; Unsupported where the file
    // system has no such step (FAT, for one), and nothing changed then.
    virtual TExchange exchange(const QString& first, const QString& second) = 0;
    // The folder with all it holds; true when it is gone (or never was).
    virtual bool removeTree(const QString& path) = 0;

    virtual QString errorString() const = 0;
};

// The local file system.
TSaveFileSystem& localFileSystem();
