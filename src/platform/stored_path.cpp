#include "stored_path.h"

#include "folder_stand_in.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString findComponent(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

QString resolveStoredPath(const QString& baseFolder, const QString& storedPath)
{
    QString path = baseFolder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringList parts =
        QString(storedPath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts)
        path = standInFor(path + u'/' + findComponent(path, part));
    return path;
}

std::optional<QString> storedPathIn(const QString& baseFolder, const QString& path)
{
    QString base = QDir::cleanPath(baseFolder);
    const QString full = QDir::cleanPath(path);
    if (!base.endsWith(u'/'))
        base += u'/';
    if (full.compare(base.chopped(1), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\\");
    if (!full.startsWith(base, Qt::CaseInsensitive))
        return std::nullopt;
    return u'\\' + full.mid(base.size()).replace(u'/', u'\\');
}
