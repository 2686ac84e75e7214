#ifdef _WIN32

#include "save_file_system_steps.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <io.h>
#include <windows.h>

namespace {

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

namespace saveSteps {

bool flushToDisk(QFileDevice& file)
{
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle);
}

bool syncFolderNames(const QString& path)
{
    // Windows has no flush of a folder's names: every rename here is made
    // with MOVEFILE_WRITE_THROUGH instead, which returns once it is on the
    // disk. What is left is to be sure the folder is there.
    if (QFileInfo(path).isDir())
        return true;
    ::SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
}

bool linkFile(const QString& from, const QString& to)
{
    return ::CreateHardLinkW(nativePath(to).c_str(), nativePath(from).c_str(), nullptr);
}

bool renameNoReplace(const QString& from, const QString& to)
{
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_WRITE_THROUGH);
}

bool renameReplacing(const QString& from, const QString& to)
{
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

TSaveFileSystem::TExchange exchangeFolders(const QString&, const QString&)
{
    // No step swaps two folders on Windows; the commit falls back to renames.
    return TSaveFileSystem::TExchange::Unsupported;
}

QString systemErrorText()
{
    // Qt asks GetLastError() for the code and the system for its text.
    return qt_error_string(-1);
}

} // namespace saveSteps

#endif
