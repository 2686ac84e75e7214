#include "player_files.h"

#include "services/media_plugin.h"
#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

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
    // Without its plugins the player still runs, silent and offline, so a
    // designer built without them carries none.
    const QString folder = QFileInfo(executablePath).path();
    for (const QString& plugin :
         {mediaPluginPath(folder), pluginPath(folder, QString::fromLatin1(WebPluginName))})
        if (QFileInfo::exists(plugin))
            files.append({plugin, QFileInfo(plugin).fileName()});
    return files;
}
