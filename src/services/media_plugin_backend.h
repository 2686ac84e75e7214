#pragma once

#include "media_backend.h"

// The media backend of the media plugin, loaded when something first asks
// for media, so that a run that plays nothing never loads the media
// libraries. Without a usable plugin it stays silent and says why once.
class TMediaPluginBackend : public TMediaBackend {
public:
    explicit TMediaPluginBackend(QString pluginPath);

    // Whether the plugin has been loaded (it stays loaded).
    bool isLoaded() const { return m_loaded != nullptr; }

    std::unique_ptr<TMediaDevice> createDevice() override;
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override;
    std::unique_ptr<TClipPlayer> createClipPlayer() override;
    void playSoundEffect(const QString& path) override;

private:
    TMediaBackend& backend();

    QString m_pluginPath;
    TMediaBackend* m_loaded = nullptr;
    bool m_tried = false;
};
