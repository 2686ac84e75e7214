/*
 * Passes page fetches on to the web plugin's fetcher, which the first fetch tries to load, or to
 * the offline one when that gave nothing.
 */
#include "web_plugin_fetcher.h"

#include "plugin_library.h"

#include <QLoggingCategory>

#include <utility>

namespace {

// Quiet unless asked for (QT_LOGGING_RULES="quillmere.web.info=true"): a
// visitor has no use for it.
Q_LOGGING_CATEGORY(webLog, "quillmere.web", QtWarningMsg)

} // namespace

TWebPluginFetcher::TWebPluginFetcher(QString pluginPath)
    : m_pluginPath(std::move(pluginPath))
{
}

TWebPluginFetcher::~TWebPluginFetcher() = default;

std::unique_ptr<TPageFetch> TWebPluginFetcher::fetch(const QUrl& address, Done done)
{
    // The flag is set before the attempt, so a failed load is not repeated: later fetches go
    // straight to the offline fetcher.
    if (!std::exchange(m_tried, true)) {
        QString whyNot;
        if (auto* entry = reinterpret_cast<TWebPluginEntry*>(
                loadPluginEntry(m_pluginPath, WebPluginEntryName, whyNot)))
            m_loaded.reset(entry());
        else
            qCInfo(webLog, "No web pages: %s", qPrintable(whyNot));
    }
    TPageFetcher& fetcher = m_loaded ? *m_loaded : offlinePageFetcher();
    return fetcher.fetch(address, std::move(done));
}
