#pragma once

#include "page_fetcher.h"

// The fetcher of the web plugin, loaded when the first web page is asked
// for, so that a run that shows none never loads the network libraries.
// Without a usable plugin every fetch fails with a note.
class TWebPluginFetcher : public TPageFetcher {
public:
    explicit TWebPluginFetcher(QString pluginPath);
    ~TWebPluginFetcher() override;

    bool isLoaded() const { return m_loaded != nullptr; }

    std::unique_ptr<TPageFetch> fetch(const QUrl& address, Done done) override;

private:
    QString m_pluginPath;
    std::unique_ptr<TPageFetcher> m_loaded;
    bool m_tried = false;
};

// The function the web plugin exports (quillmereWebFetcher, in
// src/web/web_plugin_entry.cpp); the caller owns the fetcher it makes.
using TWebPluginEntry = TPageFetcher*();
inline constexpr char WebPluginEntryName[] = "quillmereWebFetcher";
inline constexpr char WebPluginName[] = "web";
