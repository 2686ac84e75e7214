#include "disc_files.h"

#include "controls/picture_control.h"
#include "design_core/whole_file.h"
#include "design_surface/edit_form.h"
#include "icon_file.h"
#include "platform/save_file_system.h"
#include "player_files.h"
#include "player_runtime_copy.h"
#include "project/project_error.h"
#include "storage/page_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QFileDevice::Permissions anyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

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
    try {
        writeWholeFile(path, bytes);
    } catch (const TProjectError& error) {
        return {error.message()};
    }
    return {};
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

QStringList writePlayerFiles(const QString& baseFolder, const QString& executablePath)
{
    const QVector<TPlayerFile> files = playerFilesToCarry(executablePath);
    QStringList failures;
    if (files.isEmpty()) {
        recoverPlayerRuntime(baseFolder, localFileSystem());
        failures += missingPlayerRuntimeText(executablePath);
    } else {
        failures += copyPlayerRuntime(baseFolder, files, localFileSystem());
    }
    // A player left at the root by an older save would be started in place of
    // the start script.
    const bool carried = std::any_of(files.cbegin(), files.cend(), [](const TPlayerFile& file) {
        return file.targetName == playerFileName();
    });
    if (!carried)
        removeOld(QDir(baseFolder).filePath(playerFileName()), failures);
    return failures;
}
