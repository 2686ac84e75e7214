#include "qt_page_fetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

namespace {

constexpr int transferTimeoutMs = 30000;

// A reply's bytes as they arrive, never more than the cap and one byte: that
// byte tells that the page goes on.
struct TReading {
    QByteArray body;
    TPageFetcher::Done done;

    bool takeFrom(QNetworkReply& reply)
    {
        body += reply.read(webPageSizeCap + 1 - body.size());
        return body.size() > webPageSizeCap;
    }
};

TFetchedPage fetchedPage(QNetworkReply& reply, QByteArray body, bool cut)
{
    if (!cut && reply.error() != QNetworkReply::NoError)
        return {reply.url(), reply.errorString(), {}, {}, false};
    body.truncate(webPageSizeCap);
    return {reply.url(), {}, reply.header(QNetworkRequest::ContentTypeHeader).toString(),
            std::move(body), cut};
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
    auto reading = std::make_shared<TReading>(TReading{{}, std::move(done)});
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, reading] {
        const std::shared_ptr<TReading> keep = reading; // the connection goes below
        if (!keep->takeFrom(*reply))
            return;
        // Disconnected first: the aborted reply would report its end as a failure.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        keep->done(fetchedPage(*reply, std::move(keep->body), true));
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, reading] {
        reply->deleteLater();
        const bool cut = reading->takeFrom(*reply);
        reading->done(fetchedPage(*reply, std::move(reading->body), cut));
    });
    return std::make_unique<TReplyFetch>(reply);
}
