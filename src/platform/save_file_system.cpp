/*
 * Carries out the steps of a save on the local disk. File contents, folders and removal go through
 * Qt, while flushing, linking, renaming and exchanging go to the saveSteps functions of the
 * operating system. A step that fails stores its message in the one shared object, so
 * errorString() belongs to the latest failure of whichever caller had it.
 */
#include "save_file_system.h"
#include "save_file_system_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class TLocalFileSystem final : public TSaveFileSystem {
public:
    bool exists(const QString& path) override { return QFileInfo::exists(path); }

    bool makeFolder(const QString& path) override
    {
        // mkpath() also succeeds for a folder that is there already, so calling this twice does no
        // harm.
        if (QDir().mkpath(path))
            return true;
        return fail(QStringLiteral("%1 cannot be created").arg(path));
    }

    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        QFile file(path);
        // A short write counts as a failure, hence the comparison with the full size. flush()
        // hands QFile's own buffer to the system; without it flushToDisk() would sync a file that
        // still lacks its last bytes.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush())
            return fail(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
        if (!saveSteps::flushToDisk(file))
            return failSystem(QStringLiteral("%1 cannot be written").arg(path));
        return true;
    }

    bool copyFile(const QString& from, const QString& to) override
    {
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1 cannot be read: %2").arg(from, source.errorString()));
        QFile target(to);
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(QStringLiteral("%1 cannot be written: %2").arg(to, target.errorString()));
        // In pieces: a runtime holds libraries of tens of megabytes.
        constexpr qint64 pieceSize = 1 << 20;
        while (!source.atEnd()) {
            const QByteArray piece = source.read(pieceSize);
            // An empty piece is a failure only when the source reports an error.
            if (piece.isEmpty() && source.error() != QFileDevice::NoError)
                return fail(QStringLiteral("%1 cannot be read: %2").arg(from, source.errorString()));
            if (target.write(piece) != piece.size())
                return fail(QStringLiteral("%1 cannot be written: %2").arg(to, target.errorString()));
        }
        // Permissions are set before the sync, so that the sync comes after the last change to the
        // target.
        if (!target.flush() || !target.setPermissions(source.permissions()))
            return fail(QStringLiteral("%1 cannot be written: %2").arg(to, target.errorString()));
        if (!saveSteps::flushToDisk(target))
            return failSystem(QStringLiteral("%1 cannot be written").arg(to));
        return true;
    }

    bool linkFile(const QString& from, const QString& to) override
    {
        return saveSteps::linkFile(from, to) ||
               failSystem(QStringLiteral("%1 cannot be linked to %2").arg(to, from));
    }

    bool syncFolder(const QString& path) override
    {
        return saveSteps::syncFolderNames(path) ||
               failSystem(QStringLiteral("%1 cannot be synced").arg(path));
    }

    bool rename(const QString& from, const QString& to) override
    {
        return saveSteps::renameNoReplace(from, to) ||
               failSystem(QStringLiteral("%1 cannot be renamed to %2").arg(from, to));
    }

    bool replaceFile(const QString& from, const QString& to) override
    {
        return saveSteps::renameReplacing(from, to) ||
               failSystem(QStringLiteral("%1 cannot be renamed to %2").arg(from, to));
    }

    TExchange exchange(const QString& first, const QString& second) override
    {
        const TExchange result = saveSteps::exchangeFolders(first, second);
        // Only Failed leaves a message. After Unsupported, errorString() still holds whatever an
        // earlier step left, so callers go by the result.
        if (result == TExchange::Failed)
            failSystem(QStringLiteral("%1 and %2 cannot be exchanged").arg(first, second));
        return result;
    }

    bool removeTree(const QString& path) override
    {
        QDir folder(path);
        if (!folder.exists() || folder.removeRecursively())
            return true;
        return fail(QStringLiteral("%1 cannot be removed").arg(path));
    }

    QString errorString() const override { return m_error; }

private:
    // Always false, so that a step can end in "return fail(...)" or "step || fail(...)".
    bool fail(const QString& message)
    {
        m_error = message;
        return false;
    }

    // Reads the system's error at the moment of the call: no other system call may come between
    // the failed step and this one, or its error would be reported instead.
    bool failSystem(const QString& message)
    {
        return fail(QStringLiteral("%1: %2").arg(message, saveSteps::systemErrorText()));
    }

    // Success does not clear it; it means something only right after a failure.
    QString m_error;
};

} // namespace

// Made on the first call and kept until the program ends, so the reference may be held.
TSaveFileSystem& localFileSystem()
{
    static TLocalFileSystem fileSystem;
    return fileSystem;
}
