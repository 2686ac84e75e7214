#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The most of a web page that is read: a browser object shows pages meant
// for a start menu, and a larger reply would only fill the memory.
inline constexpr qsizetype webPageSizeCap = 4 * 1024 * 1024;

// What a fetch of a web page ends with: the bytes and their type, or why
// there are none.
struct TFetchedPage {
    QUrl address; // where the page was found, after any redirection
    QString error; // empty when the page arrived
    QString contentType;
    QByteArray body; // at most webPageSizeCap bytes
    bool cut = false; // the page was longer: the body is its start, the rest was not read
};

// A fetch underway; dropping it cancels it, and its callback is not called.
class TPageFetch {
public:
    virtual ~TPageFetch() = default;
};

// Fetches web pages without blocking. The program installs the web plugin's
// fetcher at start; without one every fetch fails at once with a note, so
// that a run that shows no web page never loads the network libraries.
class TPageFetcher {
public:
    using Done = std::function<void(const TFetchedPage&)>;

    virtual ~TPageFetcher() = default;
    // `done` is called once, later, on the thread that asked.
    virtual std::unique_ptr<TPageFetch> fetch(const QUrl& address, Done done) = 0;
};

// The fetcher in use.
TPageFetcher& pageFetcher();

// The fetcher that reaches nothing; in use while no other is installed.
TPageFetcher& offlinePageFetcher();

// Makes `fetcher` (which must outlive its use) the one in use; null brings
// back the one that reaches nothing.
void installPageFetcher(TPageFetcher* fetcher);
