/*
 * Maps a stored style and file text to the address to open.
 */
#include "browser_address.h"

#include <QDir>

QUrl browserAddress(const QString& style, const QString& files, const QString& baseFolder)
{
    if (style == u"WebSite")
        return files.isEmpty() ? QUrl() : QUrl::fromUserInput(files);
    if (style == u"File" || style == u"Folder") {
        // Base folder /data and docs\a.htm give /data/docs/a.htm; cleanPath also folds doubled
        // slashes and dot segments.
        const QString path = baseFolder + u'/' + QString(files).replace(u'\\', u'/');
        return QUrl::fromLocalFile(QDir::cleanPath(path));
    }
    return {};
}
