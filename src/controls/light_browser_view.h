#pragma once

#include "browser_view.h"

#include <QTextBrowser>

class TRemotePageLoader;

// A browser view over QTextBrowser: it shows local web pages, texts, pictures
// and folder listings, and fetches web pages without running their scripts.
// Every move it would make by itself is asked for first; embedded pictures and
// style sheets of a local page come only from its own folder tree, no local
// page outside the local root is shown, mail and ftp addresses go to the
// desktop's opener but no other scheme does, and a web page reaches no local
// file and no other program at all: its links lead to web pages only.
// Refusals are told through the message service.
class TLightBrowserView : public QTextBrowser, public TBrowserView {
    Q_OBJECT
public:
    explicit TLightBrowserView(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void setNavigationRequest(TNavigationRequest request) override;
    void setLocalRoot(const QString& folder) override;
    void open(const QUrl& address) override;
    void showNothing() override;
    QUrl address() const override { return m_address; }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void follow(const QUrl& target);
    void showDocument(const QUrl& address, const QString& html);
    bool mayEmbed(const QUrl& resource) const;

    TNavigationRequest m_request;
    TRemotePageLoader* m_remote;
    QString m_localRoot;
    QUrl m_address;
    QString m_html;         // the document of m_address, handed out by loadResource
    bool m_showing = false; // set while this view itself changes the source
};
