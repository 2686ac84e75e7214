#include "shell_service.h"

#include "replaceable_service.h"
#include "web_address.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// What the system starts by itself: an ELF binary, or a script whose first
// line names its interpreter. The exec bit alone says nothing on a FAT or
// exFAT stick, where every file has it.
bool isProgram(const QFileInfo& file)
{
    if (!file.isFile() || !file.isExecutable())
        return false;
    QFile program(file.absoluteFilePath());
    if (!program.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = program.read(4);
    return start == "\177ELF" || start.startsWith("#!");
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
        // An absolute path never begins with '-', so the print command cannot
        // take the file for one of its options.
        return QProcess::startDetached(QStringLiteral("lp"),
                                       {QFileInfo(filePath).absoluteFilePath()});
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
