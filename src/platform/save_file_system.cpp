#include "save_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

class TLocalFileSystem final : public TSaveFileSystem {
public:
    bool exists(const QString& path) override { return QFileInfo::exists(path); }

    bool makeFolder(const QString& path) override
    {
        if (QDir().mkpath(path))
            return true;
        return fail(QStringLiteral("%1 cannot be created").arg(path));
    }

    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush())
            return fail(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
        if (::fsync(file.handle()) != 0)
            return failErrno(QStringLiteral("%1 cannot be written").arg(path));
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
            if (piece.isEmpty() && source.error() != QFileDevice::NoError)
                return fail(QStringLiteral("%1 cannot be read: %2").arg(from, source.errorString()));
            if (target.write(piece) != piece.size())
                return fail(QStringLiteral("%1 cannot be written: %2").arg(to, target.errorString()));
        }
        if (!target.flush() || !target.setPermissions(source.permissions()))
            return fail(QStringLiteral("%1 cannot be written: %2").arg(to, target.errorString()));
        if (::fsync(target.handle()) != 0)
            return failErrno(QStringLiteral("%1 cannot be written").arg(to));
        return true;
    }

    bool linkFile(const QString& from, const QString& to) override
    {
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        return failErrno(QStringLiteral("%1 cannot be linked to %2").arg(to, from));
    }

    bool syncFolder(const QString& path) override
    {
        const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0)
            return failErrno(QStringLiteral("%1 cannot be opened").arg(path));
        // Some file systems cannot sync a folder at all and say so; their
        // renames are then as durable as they can make them.
        const bool synced = ::fsync(folder) == 0 || errno == EINVAL || errno == ENOTSUP;
        const int error = errno;
        ::close(folder);
        errno = error;
        return synced || failErrno(QStringLiteral("%1 cannot be synced").arg(path));
    }

    bool rename(const QString& from, const QString& to) override
    {
        if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                        QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0)
            return true;
        // Some file systems know no RENAME_NOREPLACE; a plain rename after a
        // look keeps the promise as long as nobody else writes here.
        if ((errno == EINVAL || errno == ENOSYS) && !QFileInfo::exists(to) &&
            std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        return failErrno(QStringLiteral("%1 cannot be renamed to %2").arg(from, to));
    }

    bool replaceFile(const QString& from, const QString& to) override
    {
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        return failErrno(QStringLiteral("%1 cannot be renamed to %2").arg(from, to));
    }

    TExchange exchange(const QString& first, const QString& second) override
    {
        if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                        QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0)
            return TExchange::Done;
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
            return TExchange::Unsupported;
        failErrno(QStringLiteral("%1 and %2 cannot be exchanged").arg(first, second));
        return TExchange::Failed;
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
    bool fail(const QString& message)
    {
        m_error = message;
        return false;
    }

    bool failErrno(const QString& message)
    {
        return fail(QStringLiteral("%1: %2").arg(message, QString::fromLocal8Bit(std::strerror(errno))));
    }

    QString m_error;
};

} // namespace

TSaveFileSystem& localFileSystem()
{
    static TLocalFileSystem fileSystem;
    return fileSystem;
}
