#include "remote_page_loader.h"

#include "browser_pages.h"
#include "web_page_text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A server that stops answering must not leave the page loading for ever.
constexpr int transferTimeoutMs = 30000;

QString pageOf(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError)
        return failurePage(reply.url(), reply.errorString());
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    const QByteArray body = reply.readAll();
    if (type.isEmpty() || type.startsWith(u"text/html", Qt::CaseInsensitive) ||
        type.startsWith(u"application/xhtml", Qt::CaseInsensitive))
        return decodedWebPage(body);
    if (type.startsWith(u"text/", Qt::CaseInsensitive))
        return plainTextPage(QString::fromUtf8(body));
    return failurePage(reply.url(), QStringLiteral("This kind of page cannot be shown here."));
}

} // namespace

TRemotePageLoader::TRemotePageLoader(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

void TRemotePageLoader::load(const QUrl& address)
{
    abort();
    QNetworkRequest request(address);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void TRemotePageLoader::abort()
{
    // Cleared first: the aborted reply reports its end at once.
    QNetworkReply* dropped = m_reply;
    m_reply = nullptr;
    if (dropped)
        dropped->abort();
}

void TRemotePageLoader::finish(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    Q_EMIT loaded(reply->url(), pageOf(*reply));
}
