#include "shell_service.h"

#include "replaceable_service.h"
#include "web_address.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef _WIN32
#include <QDir>

#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// What the system starts by itself: an ELF binary, or a script whose first
// line names its interpreter; on Windows a program file. The exec bit alone
// says nothing on a FAT or exFAT stick, where every file has it.
bool isProgram(const QFileInfo& file)
{
    if (!file.isFile() || !file.isExecutable())
        return false;
    QFile program(file.absoluteFilePath());
    if (!program.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = program.read(4);
#ifdef _WIN32
    return start.startsWith("MZ");
#else
    return start == "\177ELF" || start.startsWith("#!");
#endif
}

class DesktopShellService : public TShellService {
public:
    bool open(const QString& target, const QString& parameters) override
    {
        const QFileInfo file(target);
        if (isProgram(file))
            return QProcess::startDetached(file.absoluteFilePath(),
                                           QProcess::splitCommand(parameters), file.absolutePath());
        if (file.exists())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        const std::optional<QUrl> address = webOrMailAddress(target);
        return address && openAddress(*address);
    }

    bool openAddress(const QUrl& address) override
    {
        return address.isValid() && !address.isLocalFile() && !address.isRelative() &&
               QDesktopServices::openUrl(address);
    }

    bool print(const QString& filePath) override
    {
#ifdef _WIN32
        // The program the system has for the file's kind prints it.
        const QFileInfo file(filePath);
        const std::wstring path = QDir::toNativeSeparators(file.absoluteFilePath()).toStdWString();
        const std::wstring folder = QDir::toNativeSeparators(file.absolutePath()).toStdWString();
        const HINSTANCE result =
            ::ShellExecuteW(nullptr, L"print", path.c_str(), nullptr, folder.c_str(), SW_HIDE);
        // Values above 32 mean success.
        return reinterpret_cast<INT_PTR>(result) > 32;
#else
        // An absolute path never begins with '-', so the print command cannot
        // take the file for one of its options.
        return QProcess::startDetached(QStringLiteral("lp"),
                                       {QFileInfo(filePath).absoluteFilePath()});
#endif
    }

    bool recycle(const QString& path) override { return QFile::moveToTrash(path); }
};

} // namespace

TShellService& shellService()
{
    return TReplaceableService<TShellService, DesktopShellService>::current();
}

void setShellService(TShellService* service)
{
    TReplaceableService<TShellService, DesktopShellService>::replace(service);
}
