/*
 * Keeps object templates as plain files, with the directory listing as the only index: a file's
 * name is the item's name. Reading lists folders and loads a picture by the item's name. Writing
 * prepares the folders, takes the object's block under a borrowed name, saves the pictures that
 * block refers to, and then stores the block and its bitmap.
 */
#include "object_template_library.h"

#include "design_core/whole_file.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "project/project_error.h"
#include "project/project_files.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QWidget>

namespace {

QString iconsFolder(const QString& groupFolder)
{
    return QDir(groupFolder).filePath(QStringLiteral("ICONS"));
}

// The object answers to the item name while its block is written.
class TemporaryName {
public:
    // The old name is saved in the initialisers, before the body replaces it; the destructor puts
    // it back even when writing the block throws.
    TemporaryName(QWidget& object, const QString& name)
        : m_object(object)
        , m_name(object.objectName())
    {
        m_object.setObjectName(name);
    }
    ~TemporaryName() { m_object.setObjectName(m_name); }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;

private:
    QWidget& m_object;
    QString m_name;
};

} // namespace

bool isPlainTemplateName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\');
}

QStringList templateGroupNames(const QString& libraryFolder)
{
    return QDir(libraryFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList templateItemNames(const QString& groupFolder)
{
    return QDir(groupFolder).entryList(QDir::Files, QDir::Name);
}

QImage templateItemPicture(const QString& groupFolder, const QString& item)
{
    // Nothing here adds a suffix to the item's name, so the format is given explicitly. A file
    // that is missing or not a bitmap reports an invalid size and fails the size test.
    QImageReader reader(QDir(iconsFolder(groupFolder)).filePath(item), "bmp");
    if (reader.size() != templatePictureSize)
        return {};
    return reader.read();
}

QString nextTemplateItemName(const QString& kindLabel, const QStringList& items)
{
    for (int number = 1; number <= 999; ++number) {
        // The number is padded to three digits: label "Button" with 7 gives "Button007".
        const QString name = kindLabel + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        if (!items.contains(name))
            return name;
    }
    return kindLabel;
}

void writeTemplateItem(QWidget& object, const QImage& picture, const TTemplateItemPlace& place)
{
    const QDir group(place.groupFolder);
    // mkpath also succeeds for a folder that already exists, so a group with earlier items passes.
    for (const char* folder : {"Images", "ICONS"})
        if (!group.mkpath(QLatin1String(folder)))
            throw TProjectError(
                QStringLiteral("%1 could not be created")
                    .arg(QDir::toNativeSeparators(group.filePath(QLatin1String(folder)))));
    TBlockWriteSettings settings;
    settings.baseFolder = place.baseFolder;
    settings.objectTemplate = true;
    settings.templateFolder = place.groupFolder;
    TWrittenBlocks written;
    {
        const TemporaryName itemName(object, place.item);
        written = objectBlockText(object, settings);
    }
    // Pictures go first: when one fails, no item file is written. The error is rethrown as
    // TProjectError, the type that the menu command catches.
    try {
        writePictureFiles(written.pictures);
    } catch (const TDfmError& failure) {
        throw TProjectError(failure.describe());
    }
    const QString itemFile = group.filePath(place.item);
    const QString pictureFile = QDir(iconsFolder(place.groupFolder)).filePath(place.item);
    QByteArray bitmap;
    {
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
    }
    writeWholeFile(itemFile, packLines(written.text.split(QStringLiteral("\r\n"))));
    writeWholeFile(pictureFile, bitmap);
}
