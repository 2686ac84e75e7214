#pragma once

#include "services/media_plugin_backend.h"
#include "services/web_plugin_fetcher.h"

#include <QString>

// The media and web plugins beside the executable, installed as the run's
// media backend and page fetcher for as long as this lives. Installing loads
// nothing: each is loaded when something first plays or a web page is first
// asked for.
class TProgramPlugins {
public:
    // `executablePath` as it was started (executablePath()); call once the
    // application exists.
    explicit TProgramPlugins(const QString& executablePath);

private:
    TMediaPluginBackend m_media;
    TWebPluginFetcher m_web;
};
