#include "object_template_library.h"

#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "project/project_files.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QSaveFile>
#include <QWidget>

namespace {

QString iconsFolder(const QString& groupFolder)
{
    return QDir(groupFolder).filePath(QStringLiteral("ICONS"));
}

// The object answers to the item name while its block is written.
class TemporaryName {
public:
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

bool saveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QStringLiteral("%1 could not be written: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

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
    QImageReader reader(QDir(iconsFolder(groupFolder)).filePath(item), "bmp");
    if (reader.size() != templatePictureSize)
        return {};
    return reader.read();
}

QString nextTemplateItemName(const QString& kindLabel, const QStringList& items)
{
    for (int number = 1; number <= 999; ++number) {
        const QString name = kindLabel + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        if (!items.contains(name))
            return name;
    }
    return kindLabel;
}

bool writeTemplateItem(QWidget& object, const QImage& picture, const TTemplateItemPlace& place,
                       QString* error)
{
    const QDir group(place.groupFolder);
    for (const char* folder : {"Images", "ICONS"})
        if (!group.mkpath(QLatin1String(folder))) {
            *error = QStringLiteral("%1 could not be created")
                         .arg(QDir::toNativeSeparators(group.filePath(QLatin1String(folder))));
            return false;
        }
    TBlockWriteSettings settings;
    settings.baseFolder = place.baseFolder;
    settings.objectTemplate = true;
    settings.templateFolder = place.groupFolder;
    TWrittenBlocks written;
    {
        const TemporaryName itemName(object, place.item);
        written = objectBlockText(object, settings);
    }
    try {
        writePictureFiles(written.pictures);
    } catch (const TDfmError& failure) {
        *error = failure.describe();
        return false;
    }
    const QString itemFile = group.filePath(place.item);
    const QString pictureFile = QDir(iconsFolder(place.groupFolder)).filePath(place.item);
    QByteArray bitmap;
    {
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
    }
    return saveBytes(itemFile, packLines(written.text.split(QStringLiteral("\r\n"))), error) &&
           saveBytes(pictureFile, bitmap, error);
}
