#include "folder_stand_in.h"

#include <QDir>
#include <QList>
#include <QPair>

namespace {

QList<QPair<QString, QString>>& standIns()
{
    static QList<QPair<QString, QString>> folders;
    return folders;
}

} // namespace

void readFolderFrom(const QString& folder, const QString& standIn)
{
    standIns().append({QDir::cleanPath(folder), standIn});
}

QString standInFor(const QString& path)
{
    if (standIns().isEmpty())
        return path;
    const QString cleaned = QDir::cleanPath(path);
    for (const auto& [folder, standIn] : standIns())
        if (cleaned.compare(folder, Qt::CaseInsensitive) == 0)
            return standIn;
    return path;
}
