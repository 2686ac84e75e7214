#include "page_fetcher.h"

#include <QTimer>

namespace {

class TNoPageFetch : public TPageFetch {
public:
    explicit TNoPageFetch(QTimer* timer)
        : m_timer(timer)
    {
    }
    // Later, not now: the fetch may be dropped by its own callback, while the
    // timer is still reporting.
    ~TNoPageFetch() override
    {
        m_timer->stop();
        m_timer->disconnect();
        m_timer->deleteLater();
    }

private:
    QTimer* m_timer;
};

class TOfflinePageFetcher : public TPageFetcher {
public:
    std::unique_ptr<TPageFetch> fetch(const QUrl& address, Done done) override
    {
        // Answered from the event loop, as a real fetch would be.
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [address, done = std::move(done)] {
            done({address, QStringLiteral("Web pages cannot be reached from this program."), {}, {},
                  false});
        });
        timer->start(0);
        return std::make_unique<TNoPageFetch>(timer);
    }
};

TOfflinePageFetcher offline;
TPageFetcher* installed = nullptr;

} // namespace

TPageFetcher& pageFetcher()
{
    return installed ? *installed : offline;
}

TPageFetcher& offlinePageFetcher()
{
    return offline;
}

void installPageFetcher(TPageFetcher* fetcher)
{
    installed = fetcher;
}
