#include "shell_service.h"

#include "replaceable_service.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// An address that names its scheme ("mailto:", "https://") is taken as it
// stands; anything else ("www.example.com") is read the way a browser's
// address bar would. A scheme with a dot is a host followed by a port.
QUrl addressUrl(const QString& address)
{
    const QUrl asWritten(address, QUrl::StrictMode);
    if (asWritten.isValid() && !asWritten.scheme().isEmpty() &&
        !asWritten.scheme().contains(QLatin1Char('.')))
        return asWritten;
    return QUrl::fromUserInput(address);
}

class DesktopShellService : public TShellService {
public:
    bool open(const QString& target, const QString& parameters) override
    {
        const QFileInfo file(target);
        if (file.isFile() && file.isExecutable())
            return QProcess::startDetached(file.absoluteFilePath(),
                                           QProcess::splitCommand(parameters), file.absolutePath());
        if (file.exists())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        const QUrl url = addressUrl(target);
        return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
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
