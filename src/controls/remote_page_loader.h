#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class TPageFetch;
struct TFetchedPage;

// Fetches the web pages of a browser view, one at a time, without blocking:
// every load ends in `loaded`, with a short note in place of a page that
// failed, and one after the part shown of a page too long to read whole.
class TRemotePageLoader : public QObject {
    Q_OBJECT
public:
    explicit TRemotePageLoader(QObject* parent = nullptr);
    ~TRemotePageLoader() override;

    // A load still underway is dropped.
    void load(const QUrl& address);
    void abort();

Q_SIGNALS:
    // `address` is where the page was found, after any redirection.
    void loaded(const QUrl& address, const QString& html);

private:
    void finish(const TFetchedPage& page);

    std::unique_ptr<TPageFetch> m_fetch;
};
