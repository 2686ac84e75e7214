/*
 * Finds the player runtime prepared beside the designer executable and turns its manifest into the
 * list of files a disc needs. The folder names are compile-time macros; without them the lookups
 * give empty strings and the list stays empty. playerFilesToCarry gets the folder from
 * discPlayerFolder, then cuts a path out of each manifest line, which serves both as the place
 * below the prepared folder and as the target on the disc.
 */
#include "player_files.h"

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

QString playerRuntimeFolderName()
{
#ifdef QUILL_DISC_RUNTIME_FOLDER
    return QStringLiteral(QUILL_DISC_RUNTIME_FOLDER);
#else
    return {};
#endif
}

QString playerManifestTarget()
{
    const QString folder = playerRuntimeFolderName();
    // Without the check an empty folder name would give "/manifest", a path at the file system's
    // root.
    return folder.isEmpty() ? QString() : folder + u'/' + playerManifestName();
}

QString discPlayerFolder(const QString& executablePath)
{
#if defined(QUILL_DISC_PLAYER_FOLDER) && defined(QUILL_DISC_RUNTIME_FOLDER)
    const QString folder = QDir(QFileInfo(executablePath).path())
                               .filePath(QStringLiteral(QUILL_DISC_PLAYER_FOLDER));
    // A folder without a manifest counts as no runtime at all.
    if (QFileInfo::exists(QDir(folder).filePath(playerManifestName())))
        return folder;
#else
    Q_UNUSED(executablePath)
#endif
    return {};
}

QString missingPlayerRuntimeText(const QString& executablePath)
{
#ifdef QUILL_DISC_PLAYER_FOLDER
    const QString expected = QDir(QFileInfo(executablePath).path())
                                 .filePath(QStringLiteral(QUILL_DISC_PLAYER_FOLDER));
#else
    const QString expected = QStringLiteral("(this build prepared none)");
#endif
    return QStringLiteral("No player was written: the player's runtime is missing beside %1 (%2), "
                          "so the disc would not start by itself. Save again with a designer "
                          "that has it.")
        .arg(QDir::toNativeSeparators(executablePath), QDir::toNativeSeparators(expected));
}

QString manifestEntryPath(const QByteArray& entry)
{
    // In "12 ab34 lib/my file.so" the spaces are found at 2 and 7, so the path starts at 8 and
    // keeps its own space. With fewer than two spaces the search gives -1, pathStart becomes 0 and
    // the result is empty.
    const qsizetype pathStart = entry.indexOf(' ', entry.indexOf(' ') + 1) + 1;
    return pathStart > 0 ? QString::fromUtf8(entry.mid(pathStart)) : QString();
}

QString playerStartName()
{
    return QStringLiteral("autorun.sh");
}

QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath)
{
    const QString prepared = discPlayerFolder(executablePath);
    QFile manifest(QDir(prepared).filePath(playerManifestName()));
    QVector<TPlayerFile> files;
    // The empty check matters: with no prepared folder the manifest path would be relative to the
    // working directory.
    if (prepared.isEmpty() || !manifest.open(QIODevice::ReadOnly))
        return files;
    while (!manifest.atEnd()) {
        const QByteArray line = manifest.readLine().trimmed();
        const QString path = manifestEntryPath(line);
        if (!path.isEmpty())
            files.append({QDir(prepared).filePath(path), path, line});
    }
    return files;
}
