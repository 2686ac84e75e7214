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
#include <QHash>
#include <QThread>
#include <QThreadPool>

#include <vector>

namespace {

QStringList hintSettingsLines(TCustomHintLabel& hintSettings)
{
    // The component text arrives as stored bytes and is decoded here, because packLines encodes
    // all lines of the file again.
    return splitLines(fromStoredBytes(writeUnnamedComponentText(hintSettings)));
}

QStringList projectLines(TCustomHintLabel& hintSettings, const std::vector<TPageToWrite>& pages)
{
    // splitProjectText finds the parts by these markers alone; a page written without its end
    // marker would be lost on reading.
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
    // Both kinds of slash are refused on every platform, as is the null character, because the
    // name becomes a key directly under the project folder.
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
    // The prefix is matched in any letter case and cut by its length: "\AutoRunSrc\Images\a.bmp"
    // loses 12 characters and becomes "Images/a.bmp", the form the map's keys use.
    const QString prefix = u'\\' + projectFolderName() + u'\\';
    if (!picture.storedPath.startsWith(prefix, Qt::CaseInsensitive))
        throw TProjectError(
            QStringLiteral("%1: a page's picture outside the project folder").arg(picture.storedPath));
    return picture.storedPath.mid(prefix.size()).replace(u'\\', u'/');
}

// What a page puts into the project folder.
struct TPageFiles {
    QString objectFile;
    TPageBlocksDraft objects;
    QByteArray packedObjects;
    std::vector<std::pair<QString, QByteArray>> pictures;
};

TPageBlocksDraft pageObjects(const TPageToWrite& page, const QString& baseFolder)
{
    TBlockWriteSettings settings;
    settings.baseFolder = baseFolder;
    settings.prefix = page.page->TabName;
    try {
        return page.window ? draftPageObjects(*page.window, settings) : TPageBlocksDraft{};
    } catch (const TDfmError& error) {
        throw TProjectError(QStringLiteral("%1: %2").arg(page.page->TabName, error.describe()));
    }
}

} // namespace

void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages, TSaveFileSystem& fileSystem)
{
    // A later page of the same TabName replaces an earlier one, as it
    // would on disc: only the last one's file is written early.
    std::vector<TPageFiles> pageFiles(pages.size());
    QHash<QString, size_t> lastPageOfFile;
    for (size_t i = 0; i < pages.size(); ++i) {
        pageFiles[i].objectFile = objectFileName(pages[i].page->TabName);
        lastPageOfFile.insert(pageFiles[i].objectFile, i);
    }
    const QByteArray projectFile = packLines(projectLines(hintSettings, pages));
    TProjectFolderCommit folder(baseFolder, fileSystem);
    try {
        // Only taking the objects' properties needs the widgets: a few
        // worker threads make each page's text of them, encode, compress
        // and write it while this thread takes the next page's. The pool
        // waits for them when it goes, also when taking fails.
        QThreadPool packers;
        packers.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 3));
        for (size_t i = 0; i < pages.size(); ++i) {
            TPageFiles& files = pageFiles[i];
            files.objects = pageObjects(pages[i], baseFolder);
            for (const TPictureFile& picture : files.objects.pictures)
                files.pictures.emplace_back(pathInProjectFolder(picture), picture.bytes);
            const bool last = lastPageOfFile.value(files.objectFile) == i;
            packers.start([&files, &folder, last] {
                files.packedObjects = packText(draftText(files.objects));
                files.objects = {}; // freed here, not on the widgets' thread
                if (last)
                    folder.writeEarly(files.objectFile, files.packedObjects);
            });
        }
        packers.waitForDone();
        folder.throwIfEarlyWriteFailed();
    } catch (const TProjectError&) {
        folder.abandon();
        throw;
    }
    TProjectFolderFiles files;
    files.insert(projectFileName(), projectFile);
    for (const TPageFiles& page : pageFiles) {
        files.insert(page.objectFile, page.packedObjects);
        for (const auto& [path, bytes] : page.pictures)
            files.insert(path, bytes);
    }
    folder.commit(files);
}

void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages)
{
    writeProject(baseFolder, hintSettings, pages, localFileSystem());
}
