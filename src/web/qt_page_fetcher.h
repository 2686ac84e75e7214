#pragma once

#include "services/page_fetcher.h"

class QNetworkAccessManager;

// Fetches web pages with Qt Network, following redirections; a server that
// stops answering ends the fetch after a while instead of never, and a page
// longer than webPageSizeCap is read no further than that.
class TQtPageFetcher : public TPageFetcher {
public:
    TQtPageFetcher();
    ~TQtPageFetcher() override;

    std::unique_ptr<TPageFetch> fetch(const QUrl& address, Done done) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};
