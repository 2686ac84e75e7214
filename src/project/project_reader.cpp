#include "project_reader.h"

#include "controls/custom_hint_label.h"
#include "objects/component_text.h"
#include "objects/dfm_value.h"
#include "page_block_keys.h"
#include "platform/byte_string.h"
#include "platform/stored_path.h"
#include "project_error.h"
#include "project_files.h"
#include "project_lines.h"
#include "project_text.h"
#include "storage/page_kind.h"

#include <QFile>
#include <QFileInfo>

// These are defaulted here and not in the header because destroying the unique_ptr needs the
// complete TCustomHintLabel, which the header only declares.
TProjectContent::TProjectContent() = default;
TProjectContent::TProjectContent(TProjectContent&&) noexcept = default;
TProjectContent::~TProjectContent() = default;

namespace {

std::unique_ptr<TCustomHintLabel> readHintSettings(const QStringList& header, const QString& file)
{
    const QByteArray text = toStoredBytes(withoutEventLines(header).join(QStringLiteral("\r\n")));
    try {
        std::unique_ptr<QWidget> read = readComponentText(text);
        // If the text describes another class, the cast gives null, the object dies with `read`
        // and the project has no hint settings. On a match, release comes first so that only the
        // returned pointer owns the object.
        if (auto* settings = qobject_cast<TCustomHintLabel*>(read.get())) {
            read.release();
            return std::unique_ptr<TCustomHintLabel>(settings);
        }
        return nullptr;
    } catch (const TDfmError& error) {
        throw TProjectError(QStringLiteral("%1: project settings, %2").arg(file, error.describe()));
    }
}

std::optional<QByteArray> objectFileOf(const QString& baseFolder, const QString& tabName)
{
    if (tabName.isEmpty())
        return std::nullopt;
    // A TabName that leads out of the base folder names no object file of it.
    const std::optional<QString> path =
        resolveConfinedStoredPath(baseFolder, u'\\' + projectFolderName() + u'\\' + tabName);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    // A page name that leads to a device or a pipe would be read forever.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

TReadPage readPageBlock(const QStringList& block, const QString& where)
{
    TReadPage page;
    page.record = newReaderPage();
    page.blockLines = block;
    applyPageKeys(keyValuesOf(block), page.record, page.frame, where);
    // Taken after the keys are applied, so it holds the block's own version or else the default
    // from newReaderPage.
    page.storedVersion = page.record.Version;
    return page;
}

namespace {

void readInto(TProjectFileRead& read, const QString& projectFile, const QString& baseFolder)
{
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly))
        throw TProjectError(QStringLiteral("%1: the project file cannot be read").arg(projectFile));
    const QStringList lines = unpackWholeLines(file.readAll(), read.fileName);
    if (lines.isEmpty())
        throw TProjectError(QStringLiteral("%1: it unpacks to nothing").arg(read.fileName));
    TProjectText text = splitProjectText(lines);
    if (text.pageBlocks.empty())
        throw TProjectError(QStringLiteral("%1: it holds no page").arg(read.fileName));
    read.header = std::move(text.header);
    int number = 0;
    for (const QStringList& block : text.pageBlocks) {
        TReadPage page =
            readPageBlock(block, QStringLiteral("%1: page %2").arg(read.fileName).arg(++number));
        const std::optional<QByteArray> objects = objectFileOf(baseFolder, page.record.TabName);
        page.objectData = objects.value_or(QByteArray());
        page.objectFileMissing = !objects;
        read.pages.push_back(std::move(page));
    }
}

} // namespace

TProjectFileRead readProjectFileData(const QString& projectFile, const QString& baseFolder)
{
    TProjectFileRead read;
    read.fileName = QFileInfo(projectFile).fileName();
    try {
        readInto(read, projectFile, baseFolder);
    } catch (const TProjectError&) {
        read.fault = std::current_exception();
    }
    return read;
}

TProjectContent finishProjectRead(TProjectFileRead read)
{
    TProjectContent content;
    if (read.header)
        content.hintSettings = readHintSettings(*read.header, read.fileName);
    if (read.fault)
        std::rethrow_exception(read.fault);
    content.pages = std::move(read.pages);
    return content;
}

TProjectContent readProjectFile(const QString& projectFile, const QString& baseFolder)
{
    return finishProjectRead(readProjectFileData(projectFile, baseFolder));
}

QByteArray objectTextOf(const QByteArray& objectData, bool objectFileMissing,
                        const QString& tabName)
{
    if (objectFileMissing)
        return {};
    return unpackWholeBytes(objectData, projectFolderName() + u'/' + tabName);
}

QStringList objectLinesOf(const QByteArray& objectData, bool objectFileMissing,
                          const QString& tabName)
{
    return decodeProjectLines(objectTextOf(objectData, objectFileMissing, tabName));
}

QString readableMainPageCaption(const QString& projectFile)
{
    const std::optional<QStringList> lines = readPackedLines(projectFile);
    if (!lines)
        return {};
    for (const QStringList& block : splitProjectText(*lines).pageBlocks) {
        QString tabName;
        QString caption;
        for (const auto& [key, value] : keyValuesOf(block)) {
            if (key == QLatin1String("TabName"))
                tabName = value;
            else if (key == QLatin1String("Caption"))
                caption = value;
        }
        if (pageKindOf(tabName) == TPageKind::Main)
            return caption;
    }
    return {};
}
