#include "disc_files.h"

#include "controls/picture_control.h"
#include "edit_form.h"
#include "icon_file.h"
#include "player_files.h"
#include "storage/page_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <utility>

namespace {

constexpr QFileDevice::Permissions anyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions anyExecute =
    QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Removes a file so that a fresh one can take its place. A file without
// write permission counts as read-only, as on the disc's own file systems,
// and stays even where the user could remove it.
bool removeOld(const QString& path, QStringList& failures)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!(file.permissions() & anyWrite)) {
        failures += QStringLiteral("%1 is read-only and was not replaced")
                        .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!file.remove()) {
        failures += QStringLiteral("%1 could not be removed: %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

QStringList writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        if (file.commit())
            return {};
    }
    return {cannotWrite(path, file.errorString())};
}

const A_CForm* mainPageOf(const TPageList& pages)
{
    for (int i = 0; i < pages.count(); ++i)
        if (pages.at(i).TabName.compare(QLatin1String("MainPage"), Qt::CaseInsensitive) == 0)
            return &pages.at(i);
    return nullptr;
}

// An icon read from an icon file is written back as it came, with all its
// sizes; any other picture is made into an icon.
QByteArray iconFileBytes(const TEditForm& form)
{
    const TPicture& icon = form.pageIconImage().Picture;
    if (!icon.isEmpty() && icon.className() == QLatin1String("TIcon"))
        return icon.fileBytes();
    return windowsIconFile(form.windowIconImage());
}

} // namespace

QStringList writeAutorunInf(const QString& baseFolder)
{
    const QString path = QDir(baseFolder).filePath(QStringLiteral("autorun.inf"));
    QStringList failures;
    if (!removeOld(path, failures))
        return failures;
    return writeFile(path, "[autorun]\r\nOPEN=AUTORUN.EXE\r\nICON=AUTORUN.ICO\r\n");
}

QStringList writeAutorunIcon(const QString& baseFolder, const TPageList& pages)
{
    const A_CForm* mainPage = mainPageOf(pages);
    const TEditForm* form = mainPage ? editFormOf(*mainPage) : nullptr;
    if (!form)
        return {};
    return writeFile(QDir(baseFolder).filePath(QStringLiteral("autorun.ico")),
                     iconFileBytes(*form));
}

namespace {

bool copyPlayerFile(const TPlayerFile& file, const QString& target, QStringList& failures)
{
    if (!removeOld(target, failures))
        return false;
    QDir().mkpath(QFileInfo(target).path());
    QFile source(file.source);
    if (!source.copy(target)) {
        failures += QStringLiteral("%1 could not be copied to %2: %3")
                        .arg(QDir::toNativeSeparators(file.source),
                             QDir::toNativeSeparators(target), source.errorString());
        return false;
    }
    return true;
}

QSet<QByteArray> manifestLines(const QString& path)
{
    QFile file(path);
    QSet<QByteArray> lines;
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd())
            lines.insert(file.readLine().trimmed());
    return lines;
}

// The plain player: every file fresh, each made executable.
QStringList writePlainPlayer(const QString& baseFolder, const QVector<TPlayerFile>& files)
{
    QStringList failures;
    for (const TPlayerFile& file : files) {
        const QString target = QDir(baseFolder).filePath(file.targetName);
        if (copyPlayerFile(file, target, failures))
            QFile::setPermissions(target, QFile::permissions(target) | anyExecute);
    }
    return failures;
}

// A prepared runtime is large and rarely changes, so only files whose
// manifest entry is new, or whose copy has the wrong size, are copied. The
// disc's manifest goes first and comes back last: a save stopped in between
// leaves a disc that the next save copies again.
QStringList writePreparedPlayer(const QString& baseFolder, const QVector<TPlayerFile>& files)
{
    QStringList failures;
    const QString manifestPath = QDir(baseFolder).filePath(playerManifestTarget());
    const QSet<QByteArray> held = manifestLines(manifestPath);
    QByteArray manifest;
    QSet<QByteArray> entries;
    bool removedManifest = false;
    for (const TPlayerFile& file : files) {
        const QString target = QDir(baseFolder).filePath(file.targetName);
        const bool onDisc = held.contains(file.manifestEntry) &&
                           QFileInfo(target).size() == QFileInfo(file.source).size();
        if (!onDisc) {
            if (!std::exchange(removedManifest, true))
                QFile::remove(manifestPath);
            // The copy keeps the source's exec bits. One that failed stays out
            // of the manifest, so that the next save tries again.
            if (!copyPlayerFile(file, target, failures))
                continue;
        }
        manifest += file.manifestEntry + '\n';
        entries.insert(file.manifestEntry);
    }
    QStringList carried;
    for (const TPlayerFile& file : files)
        carried += file.targetName;
    for (const QByteArray& line : held) {
        const QString path = manifestEntryPath(line);
        if (!path.isEmpty() && !carried.contains(path))
            QFile::remove(QDir(baseFolder).filePath(path));
    }
    // A player left at the root by an older save would be started in place of
    // the start script.
    const QString rootPlayer = QDir(baseFolder).filePath(playerFileName());
    if (!carried.contains(playerFileName()))
        removeOld(rootPlayer, failures);
    if (removedManifest || held != entries)
        failures += writeFile(manifestPath, manifest);
    return failures;
}

} // namespace

QStringList writePlayerFiles(const QString& baseFolder, const QString& executablePath)
{
    const QVector<TPlayerFile> files = playerFilesToCarry(executablePath);
    if (!files.isEmpty() && !files.front().manifestEntry.isEmpty())
        return writePreparedPlayer(baseFolder, files);
    return writePlainPlayer(baseFolder, files);
}
