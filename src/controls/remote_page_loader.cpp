/*
 * Fetches one page at a time and turns the outcome, whether markup, plain text or failure, into
 * HTML that goes out through loaded(). m_fetch holds the running request, and dropping it is how a
 * load is abandoned.
 */
#include "remote_page_loader.h"

#include "browser_pages.h"
#include "web_page_text.h"

#include "services/page_fetcher.h"

namespace {

QString shownPart(const TFetchedPage& page)
{
    if (!page.error.isEmpty())
        return failurePage(page.address, page.error);
    const QString& type = page.contentType;
    // Matches by prefix, so "text/html; charset=utf-8" passes; it must precede the broader "text/"
    // test.
    if (type.isEmpty() || type.startsWith(u"text/html", Qt::CaseInsensitive) ||
        type.startsWith(u"application/xhtml", Qt::CaseInsensitive))
        return decodedWebPage(page.body);
    if (type.startsWith(u"text/", Qt::CaseInsensitive))
        return plainTextPage(QString::fromUtf8(page.body));
    return failurePage(page.address, QStringLiteral("This kind of page cannot be shown here."));
}

QString pageOf(const TFetchedPage& page)
{
    const QString shown = shownPart(page);
    return page.cut ? shown + cutPageNote() : shown;
}

} // namespace

TRemotePageLoader::TRemotePageLoader(QObject* parent)
    : QObject(parent)
{
}

// Defined here, where TPageFetch is complete, as the unique_ptr needs.
TRemotePageLoader::~TRemotePageLoader() = default;

void TRemotePageLoader::load(const QUrl& address)
{
    abort();
    m_fetch = pageFetcher().fetch(address, [this](const TFetchedPage& page) { finish(page); });
}

void TRemotePageLoader::abort()
{
    m_fetch.reset();
}

void TRemotePageLoader::finish(const TFetchedPage& page)
{
    // Kept until the signal has gone out: the fetch owns the page it hands over.
    const std::unique_ptr<TPageFetch> done = std::move(m_fetch);
    // m_fetch is already empty, so a slot may call load() from here without destroying the current
    // page.
    Q_EMIT loaded(page.address, pageOf(page));
}
