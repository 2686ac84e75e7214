#include "folder_stand_in.h"

#include <QDir>
#include <QFileInfo>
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
    // A stand-in that has gone since (the folder took its name back) stands
    // in no longer.
    for (const auto& [folder, standIn] : standIns())
        if (cleaned.compare(folder, Qt::CaseInsensitive) == 0 && QFileInfo::exists(standIn))
            return standIn;
    return path;
}
