/*
 * Turns the pictures of keyed blocks into files and back. For writing, picturePlace chooses folder
 * and stem, externalPictureFile adds the extension and pairs the stored path with the real one,
 * and writePictureFiles later puts the bytes on disc. Reading goes through loadExternalPicture,
 * which answers a failure with an empty picture instead of an error.
 */
#include "keyed_pictures.h"

#include "dfm_value.h"
#include "object_blocks.h"
#include "platform/stored_path.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, const char*>, 6> extensions{{
    {"TBitmap", ".bmp"},
    {"TJPEGImage", ".jpeg"},
    {"TIcon", ".ico"},
    {"TGIFImage", ".gif"},
    {"TMetafile", ".wmf"},
    {"TPNGObject", ".png"},
}};

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile creates no folders, so they must exist before open; if mkpath fails, open fails
    // too and the throw below reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TDfmError(0, QStringLiteral("the picture file '%1' cannot be written: %2")
                               .arg(path, file.errorString()));
}

} // namespace

std::optional<QString> pictureExtension(const QString& className)
{
    // The match is exact and case-sensitive, so "tbitmap" finds no extension.
    for (const auto& [graphicClass, extension] : extensions)
        if (className == QLatin1String(graphicClass))
            return QString::fromLatin1(extension);
    return std::nullopt;
}

std::optional<TPictureFile> externalPictureFile(const QString& className, const QByteArray& bytes,
                                                const TPicturePlace& place)
{
    const std::optional<QString> extension = pictureExtension(className);
    if (!extension)
        return std::nullopt;
    // The parts join without a separator, so storedFolder must end in a backslash: "\Images\",
    // "Logo1" and TBitmap give "\Images\Logo1.bmp".
    const QString storedPath = place.storedFolder + place.stem + *extension;
    return TPictureFile{storedPath, resolveStoredPath(place.folder, storedPath), bytes};
}

void writePictureFiles(const TPictureFiles& files)
{
    // A throw stops the loop, but files already written stay.
    for (const TPictureFile& file : files)
        writeFile(file.path, file.bytes);
}

TPicture loadExternalPicture(const QString& folder, const QString& storedPath)
{
    // A picture outside the folder is left out like a missing one.
    const std::optional<QString> path = resolveConfinedStoredPath(folder, storedPath);
    if (!path || !QFileInfo(*path).isFile())
        return {};
    return TPicture::fromFile(*path, nullptr).value_or(TPicture());
}

TPicturePlace picturePlace(const TBlockWriteSettings& settings, const QString& name,
                           const TPictureKey& key)
{
    const QString images = QStringLiteral("\\AutoRunSrc\\Images\\");
    // Without a template folder, besideTemplate has no effect.
    if (settings.templateFolder.isEmpty())
        return {settings.baseFolder, images, settings.prefix + name + key.suffix};
    if (key.besideTemplate)
        return {settings.templateFolder, QStringLiteral("\\Images\\"),
                settings.prefix + name + key.suffix};
    return {settings.baseFolder, images, name};
}
