/*
 * Puts the plugin file of one folder into another.
 */
#include "media_plugin_copy.h"

#include "media_plugin.h"

#include <QFile>

bool copyMediaPlugin(const QString& fromFolder, const QString& toFolder)
{
    const QString source = mediaPluginPath(fromFolder);
    const QString target = mediaPluginPath(toFolder);
    // The old copy goes first because QFile::copy never overwrites; a missing source leaves it in
    // place.
    if (!QFile::exists(source) || (QFile::exists(target) && !QFile::remove(target)))
        return false;
    return QFile::copy(source, target);
}
