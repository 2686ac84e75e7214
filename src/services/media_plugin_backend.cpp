#include "media_plugin_backend.h"

#include "clip_player.h"
#include "media_device.h"
#include "media_panel_player.h"
#include "media_plugin.h"

#include <QDir>
#include <QLibrary>

#include <utility>

QString mediaPluginPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("quillmere-media.so"));
}

TMediaPluginBackend::TMediaPluginBackend(QString pluginPath)
    : m_pluginPath(std::move(pluginPath))
{
}

TMediaBackend& TMediaPluginBackend::backend()
{
    if (!std::exchange(m_tried, true)) {
        // Never unloaded: its players may live until the process ends.
        QLibrary plugin(m_pluginPath);
        if (auto* entry = reinterpret_cast<TMediaPluginEntry*>(plugin.resolve(MediaPluginEntryName)))
            m_loaded = entry();
        else
            qWarning("No sound or video: %s", qPrintable(plugin.errorString()));
    }
    return m_loaded ? *m_loaded : silentMediaBackend();
}

std::unique_ptr<TMediaDevice> TMediaPluginBackend::createDevice()
{
    return backend().createDevice();
}

std::unique_ptr<TMediaPanelPlayer> TMediaPluginBackend::createPanelPlayer()
{
    return backend().createPanelPlayer();
}

std::unique_ptr<TClipPlayer> TMediaPluginBackend::createClipPlayer()
{
    return backend().createClipPlayer();
}

void TMediaPluginBackend::playSoundEffect(const QString& path)
{
    backend().playSoundEffect(path);
}
