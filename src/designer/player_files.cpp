#include "player_files.h"

#include "services/media_plugin.h"

#include <QFileInfo>

QString playerFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("autorun.exe");
#else
    return QStringLiteral("autorun");
#endif
}

QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath)
{
    QVector<TPlayerFile> files{{executablePath, playerFileName()}};
    // Without the media plugin the player still runs, silent, so a designer
    // built without it carries none.
    const QString plugin = mediaPluginPath(QFileInfo(executablePath).path());
    if (QFileInfo::exists(plugin))
        files.append({plugin, QFileInfo(plugin).fileName()});
    return files;
}
