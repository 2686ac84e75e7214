#ifndef _WIN32

#include "save_file_system_steps.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace saveSteps {

bool flushToDisk(QFileDevice& file)
{
    return ::fsync(file.handle()) == 0;
}

bool syncFolderNames(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    // Some file systems cannot sync a folder at all and say so; their
    // renames are then as durable as they can make them.
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    ::close(folder);
    errno = error;
    return synced;
}

bool linkFile(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                    QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems know no RENAME_NOREPLACE; a plain rename after a
    // look keeps the promise as long as nobody else writes here.
    return (errno == EINVAL || errno == ENOSYS) && !QFileInfo::exists(to) &&
           renameReplacing(from, to);
}

bool renameReplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

TSaveFileSystem::TExchange exchangeFolders(const QString& first, const QString& second)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                    QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0)
        return TSaveFileSystem::TExchange::Done;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
        return TSaveFileSystem::TExchange::Unsupported;
    return TSaveFileSystem::TExchange::Failed;
}

QString systemErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace saveSteps

#endif
