#include "project_writer.h"

#include "controls/custom_hint_label.h"
#include "objects/component_text.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "page_block_keys.h"
#include "platform/byte_string.h"
#include "platform/string_list_text.h"
#include "project_error.h"
#include "project_files.h"
#include "project_lines.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>

#include <filesystem>

namespace {

QStringList hintSettingsLines(TCustomHintLabel& hintSettings)
{
    return splitLines(fromStoredBytes(writeUnnamedComponentText(hintSettings)));
}

QStringList projectLines(TCustomHintLabel& hintSettings, const std::vector<TPageToWrite>& pages)
{
    QStringList lines{headerStartMarker()};
    lines += hintSettingsLines(hintSettings);
    lines += headerEndMarker();
    for (const TPageToWrite& page : pages) {
        lines += pageStartMarker();
        lines += pageBlockKeyLines(*page.page, page.frame);
        lines += pageEndMarker();
    }
    return lines;
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw TProjectError(
            QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
}

void removeFilesExcept(const QString& folder, const QStringList& kept)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (!kept.contains(name))
            QFile::remove(dir.filePath(name));
}

void removeFilesOlderThan(const QString& folder, const QDateTime& time)
{
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (file.lastModified() < time)
            QFile::remove(file.filePath());
}

} // namespace

void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages)
{
    const QString folder = QDir(baseFolder).filePath(projectFolderName());
    const QString images = QDir(folder).filePath(QStringLiteral("Images"));
    if (!QDir().mkpath(images))
        throw TProjectError(QStringLiteral("%1 cannot be created").arg(images));
    const QDateTime started = QDateTime::currentDateTime().addMSecs(-1);

    // File name → packed content; a later page of the same TabName replaces
    // an earlier one, as it would on disc.
    QMap<QString, QByteArray> files;
    files.insert(projectFileName(), packLines(projectLines(hintSettings, pages)));
    for (const TPageToWrite& page : pages) {
        TBlockWriteSettings settings;
        settings.baseFolder = baseFolder;
        settings.prefix = page.page->TabName;
        QString objects;
        try {
            if (page.window)
                objects = pageObjectsText(*page.window, settings);
        } catch (const TDfmError& error) {
            throw TProjectError(QStringLiteral("%1: %2").arg(page.page->TabName, error.describe()));
        }
        files.insert(page.page->TabName, packLines(splitLines(objects)));
    }

    const QString suffix = QStringLiteral(".writing");
    try {
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            writeWhole(QDir(folder).filePath(file.key() + suffix), file.value());
    } catch (const TProjectError&) {
        for (const QString& name : files.keys())
            QFile::remove(QDir(folder).filePath(name + suffix));
        throw;
    }
    for (const QString& name : files.keys()) {
        std::error_code error;
        std::filesystem::rename(QDir(folder).filePath(name + suffix).toStdString(),
                                QDir(folder).filePath(name).toStdString(), error);
        if (error)
            throw TProjectError(
                QStringLiteral("%1 cannot be replaced: %2")
                    .arg(QDir(folder).filePath(name), QString::fromStdString(error.message())));
    }
    removeFilesExcept(folder, files.keys());
    removeFilesOlderThan(images, started);
}
