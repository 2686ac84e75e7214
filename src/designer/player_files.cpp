/*
 * Works out which files the player needs in a base folder and which of them starts it. Everything
 * hangs on discPlayerFolder: when it finds a prepared runtime, the list comes from that folder's
 * manifest and a script starts the player; otherwise the running executable is carried with its
 * plugins. The build macros decide whether a prepared runtime is looked for at all.
 */
#include "player_files.h"

#include "services/media_plugin.h"
#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString playerFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("autorun.exe");
#else
    return QStringLiteral("autorun");
#endif
}

QString playerManifestName()
{
    return QStringLiteral("manifest");
}

QString playerManifestTarget()
{
#ifdef QUILL_DISC_RUNTIME_FOLDER
    return QStringLiteral(QUILL_DISC_RUNTIME_FOLDER "/manifest");
#else
    return {};
#endif
}

QString discPlayerFolder(const QString& executablePath)
{
#if defined(QUILL_DISC_PLAYER_FOLDER) && defined(QUILL_DISC_RUNTIME_FOLDER)
    const QString folder = QDir(QFileInfo(executablePath).path())
                               .filePath(QStringLiteral(QUILL_DISC_PLAYER_FOLDER));
    // The folder counts only when its manifest exists, since the manifest is what lists the files
    // to carry.
    if (QFileInfo::exists(QDir(folder).filePath(playerManifestName())))
        return folder;
#else
    Q_UNUSED(executablePath)
#endif
    return {};
}

QString manifestEntryPath(const QByteArray& entry)
{
    // The path begins after the second space, so it may contain spaces itself: in "12 ab x/y z" it
    // starts at 6 and gives "x/y z". With fewer than two spaces the failed search's -1 becomes 0,
    // which means no path.
    const qsizetype pathStart = entry.indexOf(' ', entry.indexOf(' ') + 1) + 1;
    return pathStart > 0 ? QString::fromUtf8(entry.mid(pathStart)) : QString();
}

QString playerStartName(const QString& executablePath)
{
    return discPlayerFolder(executablePath).isEmpty() ? playerFileName()
                                                      : QStringLiteral("autorun.sh");
}

namespace {

QVector<TPlayerFile> manifestFiles(const QString& folder)
{
    QFile manifest(QDir(folder).filePath(playerManifestName()));
    QVector<TPlayerFile> files;
    if (!manifest.open(QIODevice::ReadOnly))
        return files;
    while (!manifest.atEnd()) {
        // Trimming takes off the line end, which would otherwise become part of the path. Blank
        // lines yield no path and are skipped.
        const QByteArray line = manifest.readLine().trimmed();
        const QString path = manifestEntryPath(line);
        if (!path.isEmpty())
            files.append({QDir(folder).filePath(path), path, line});
    }
    return files;
}

} // namespace

QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath)
{
    const QString prepared = discPlayerFolder(executablePath);
    if (!prepared.isEmpty())
        return manifestFiles(prepared);
    // The copy is named by playerFileName() whatever the running executable is called.
    QVector<TPlayerFile> files{{executablePath, playerFileName(), {}}};
    // Without its plugins the player still runs, silent and offline, so a
    // designer built without them carries none.
    const QString folder = QFileInfo(executablePath).path();
    for (const QString& plugin :
         {mediaPluginPath(folder), pluginPath(folder, QString::fromLatin1(WebPluginName))})
        if (QFileInfo::exists(plugin))
            files.append({plugin, QFileInfo(plugin).fileName(), {}});
    return files;
}
