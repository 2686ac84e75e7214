/*
 * Starts a network request for a page and passes its result or error text to the caller's callback
 * when the reply finishes. The returned handle owns the interest in the reply: destroying it early
 * cancels the request without calling back.
 */
#include "qt_page_fetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

constexpr int transferTimeoutMs = 30000;

TFetchedPage fetchedPage(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError)
        return {reply.url(), reply.errorString(), {}, {}};
    return {reply.url(), {}, reply.header(QNetworkRequest::ContentTypeHeader).toString(),
            reply.readAll()};
}

class TReplyFetch : public TPageFetch {
public:
    explicit TReplyFetch(QNetworkReply* reply)
        : m_reply(reply)
    {
    }
    ~TReplyFetch() override
    {
        if (!m_reply)
            return;
        // Disconnected first: an aborted reply reports its end at once.
        m_reply->disconnect();
        m_reply->abort();
        m_reply->deleteLater();
    }

private:
    // Becomes null once the reply is deleted, so a handle that outlives its finished reply has
    // nothing left to abort.
    QPointer<QNetworkReply> m_reply;
};

} // namespace

TQtPageFetcher::TQtPageFetcher()
    : m_network(std::make_unique<QNetworkAccessManager>())
{
}

TQtPageFetcher::~TQtPageFetcher() = default;

std::unique_ptr<TPageFetch> TQtPageFetcher::fetch(const QUrl& address, Done done)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // Deletion waits for the event loop, so the reply is still valid for the next line.
        reply->deleteLater();
        done(fetchedPage(*reply));
    });
    return std::make_unique<TReplyFetch>(reply);
}
