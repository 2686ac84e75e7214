#include "program_plugins.h"

#include "services/media_plugin.h"
#include "services/plugin_library.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Beside the executable (a link's target); a player that a disc's start
// script runs through the system's loader finds them beside the path it was
// started as instead.
QString pluginFolder(const QString& executablePath)
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    return QFileInfo::exists(mediaPluginPath(executableFolder)) ? executableFolder
                                                                : QFileInfo(executablePath).path();
}

} // namespace

TProgramPlugins::TProgramPlugins(const QString& executablePath)
    : m_media(mediaPluginPath(pluginFolder(executablePath)))
    , m_web(pluginPath(pluginFolder(executablePath), QString::fromLatin1(WebPluginName)))
{
    installMediaBackend(&m_media);
    installPageFetcher(&m_web);
}
