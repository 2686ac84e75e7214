#include "web_plugin_fetcher.h"

#include "plugin_library.h"

#include <utility>

TWebPluginFetcher::TWebPluginFetcher(QString pluginPath)
    : m_pluginPath(std::move(pluginPath))
{
}

TWebPluginFetcher::~TWebPluginFetcher() = default;

std::unique_ptr<TPageFetch> TWebPluginFetcher::fetch(const QUrl& address, Done done)
{
    if (!std::exchange(m_tried, true)) {
        if (auto* entry = reinterpret_cast<TWebPluginEntry*>(
                loadPluginEntry(m_pluginPath, WebPluginEntryName)))
            m_loaded.reset(entry());
    }
    TPageFetcher& fetcher = m_loaded ? *m_loaded : offlinePageFetcher();
    return fetcher.fetch(address, std::move(done));
}
