#include "project_writer.h"

#include "controls/custom_hint_label.h"
#include "objects/component_text.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "page_block_keys.h"
#include "platform/byte_string.h"
#include "platform/save_file_system.h"
#include "platform/string_list_text.h"
#include "project_commit.h"
#include "project_error.h"
#include "project_files.h"
#include "project_lines.h"

#include <QDir>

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

// A TabName names a file in the project folder, so it must be a plain name.
QString objectFileName(const QString& tabName)
{
    if (tabName.isEmpty() || tabName == QLatin1String(".") || tabName == QLatin1String("..") ||
        tabName.contains(u'/') || tabName.contains(u'\\') || tabName.contains(QChar()))
        throw TProjectError(
            QStringLiteral("%1: a page's TabName cannot name an object file").arg(tabName));
    return tabName;
}

// A page's pictures go under the project folder, which stored paths name
// with a leading "\AutoRunSrc\".
QString pathInProjectFolder(const TPictureFile& picture)
{
    const QString prefix = u'\\' + projectFolderName() + u'\\';
    if (!picture.storedPath.startsWith(prefix, Qt::CaseInsensitive))
        throw TProjectError(
            QStringLiteral("%1: a page's picture outside the project folder").arg(picture.storedPath));
    return picture.storedPath.mid(prefix.size()).replace(u'\\', u'/');
}

} // namespace

void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages, TSaveFileSystem& fileSystem)
{
    // A later page of the same TabName replaces an earlier one, as it
    // would on disc.
    TProjectFolderFiles files;
    files.insert(projectFileName(), packLines(projectLines(hintSettings, pages)));
    for (const TPageToWrite& page : pages) {
        TBlockWriteSettings settings;
        settings.baseFolder = baseFolder;
        settings.prefix = page.page->TabName;
        TWrittenBlocks objects;
        try {
            if (page.window)
                objects = pageObjectsText(*page.window, settings);
        } catch (const TDfmError& error) {
            throw TProjectError(QStringLiteral("%1: %2").arg(page.page->TabName, error.describe()));
        }
        files.insert(objectFileName(page.page->TabName), packText(objects.text));
        for (const TPictureFile& picture : objects.pictures)
            files.insert(pathInProjectFolder(picture), picture.bytes);
    }
    commitProjectFolder(baseFolder, files, fileSystem);
}

void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages)
{
    writeProject(baseFolder, hintSettings, pages, localFileSystem());
}
