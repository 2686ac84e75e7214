#include "page_template_library.h"

#include "design_core/plain_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <utility>

TPageTemplateLibrary::TPageTemplateLibrary(QString designerFolder)
    : m_designerFolder(std::move(designerFolder))
{
}

const QStringList& TPageTemplateLibrary::groups()
{
    static const QStringList names{
        QStringLiteral("Main Page"),         QStringLiteral("Splash Screen"),
        QStringLiteral("Screen Background"), QStringLiteral("Agreement Form"),
        QStringLiteral("Security Form"),     QStringLiteral("Exit Form"),
    };
    return names;
}

QString TPageTemplateLibrary::groupOfKind(TPageKind kind)
{
    const int index = static_cast<int>(kind);
    return index < groups().size() ? groups().at(index) : groups().front();
}

QString TPageTemplateLibrary::nextFreeItemName(const QList<TPageTemplateEntry>& entries)
{
    for (int number = 1; number <= 999; ++number) {
        const QString name = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        const bool taken = std::any_of(entries.begin(), entries.end(),
                                       [&name](const auto& entry) { return entry.item == name; });
        if (!taken)
            return name;
    }
    return {};
}

QString TPageTemplateLibrary::groupFolder(const QString& group) const
{
    return QDir(m_designerFolder).filePath(QStringLiteral("Option/Pages/") + group);
}

QString TPageTemplateLibrary::iconsFolder(const QString& group) const
{
    return QDir(groupFolder(group)).filePath(QStringLiteral("ICONS"));
}

QList<TPageTemplateEntry> TPageTemplateLibrary::entries(const QString& group) const
{
    QList<TPageTemplateEntry> found;
    const QDir folder(groupFolder(group));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names)
        if (isPlainName(name))
            found.append({group, name, folder.filePath(name)});
    return found;
}

bool TPageTemplateLibrary::entryOf(const QString& group, const QString& item,
                                   TPageTemplateEntry& entry) const
{
    if (!groups().contains(group) || !isPlainName(item))
        return false;
    entry = {group, item, QDir(groupFolder(group)).filePath(item)};
    return true;
}

QString TPageTemplateLibrary::pictureFile(const TPageTemplateEntry& entry) const
{
    return QDir(iconsFolder(entry.group)).filePath(entry.item);
}

QImage TPageTemplateLibrary::picture(const TPageTemplateEntry& entry) const
{
    const QImage image(pictureFile(entry), "BMP");
    if (image.size() != QSize(pictureSide, pictureSide))
        return {};
    return image;
}

bool TPageTemplateLibrary::remove(const TPageTemplateEntry& entry) const
{
    bool removed = true;
    for (const QString& path : {entry.path, pictureFile(entry)})
        if (QFileInfo::exists(path) && !QFile::remove(path))
            removed = false;
    return removed;
}

TPageTemplateEntry TPageTemplateLibrary::rename(const TPageTemplateEntry& entry,
                                                const QString& newItem) const
{
    TPageTemplateEntry renamed = entry;
    renamed.item = newItem;
    renamed.path = QDir(groupFolder(entry.group)).filePath(newItem);
    // A move that fails leaves the file under its old name.
    if (QFileInfo::exists(pictureFile(entry)))
        QFile::rename(pictureFile(entry), pictureFile(renamed));
    if (QFileInfo::exists(entry.path))
        QFile::rename(entry.path, renamed.path);
    return renamed;
}
