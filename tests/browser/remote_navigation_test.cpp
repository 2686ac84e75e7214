/*
 * Checks the browser on pages that come over HTTP from a test server, and the fetchers that bring
 * them. Web pages arrive later, so a test waits for their text before it looks at the address or
 * follows a link. Links on them reach the check as not local, and neither files of the disc folder
 * nor other programs can be reached from them. Some tests put another fetcher in the place of the
 * shared one and have to put the former one back, as it serves the tests that follow too.
 */
#include "browser_fixture.h"
#include "support/http_test_server.h"

#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include "services/refusal_notice.h"

#include <QDesktopServices>
#include <QHostAddress>

#include <optional>

namespace {

class RemoteBrowserTest : public BrowserTest {
protected:
    // The base fixture is built first, so the disc folder exists when its file addresses are
    // written into these pages.
    RemoteBrowserTest()
    {
        m_server.serve(QStringLiteral("/remote.html"),
                       "<html><body><p>A remote page</p>"
                       "<p><a href=\"next.html\">Next</a></p>"
                       "<p><a href=\"ORDER_SHOWMESSAGE=Hi\">Command</a></p>"
                       "<p><img src=\"" +
                           local(QStringLiteral("docs/picture.png")).toEncoded() +
                           "\"></p></body></html>");
        m_server.serve(QStringLiteral("/outward.html"),
                       "<html><body><p>Links outward</p>"
                       "<p><a href=\"" +
                           local(QStringLiteral("docs/a.txt")).toEncoded() +
                           "\">A file</a></p>"
                           "<p><a href=\"" +
                           local(QStringLiteral("ORDER_SHOWMESSAGE=Hi")).toEncoded() +
                           "\">A command</a></p>"
                           "<p><a href=\"ssh://example.com/x\">A program</a></p>"
                           "<p><a href=\"mailto:a@example.com\">Mail</a></p>"
                           "</body></html>");
        m_server.serve(QStringLiteral("/next.html"),
                       "<html><body>The next remote page</body></html>");
    }

    THttpTestServer m_server;
};

TEST_F(RemoteBrowserTest, ShowsTheWebPageAndAsksForItsLinksAsNotLocal)
{
    answerWith([](const QString&) { return TBrowserNavigation::Stop; });
    openByStyle(QStringLiteral("WebSite"),
                m_server.address(QStringLiteral("/remote.html")).toString());
    ASSERT_TRUE(waitForText(QStringLiteral("A remote page")));
    EXPECT_EQ(shownAddress(), m_server.address(QStringLiteral("/remote.html")));
    followLink(1);
    // Refused, the page stays with the link in focus: the next is one Tab further.
    followLink(1);
    // Web targets keep their forward slashes, and a relative link is completed from the page's
    // address. Both are marked not local because the page that holds them came from the server.
    const std::vector<Asked> expected{
        {m_server.address(QStringLiteral("/next.html")).toString(), false},
        {m_server.address(QStringLiteral("/ORDER_SHOWMESSAGE=Hi")).toString(), false}};
    EXPECT_EQ(m_asked, expected);
}

TEST_F(RemoteBrowserTest, ProceedingLinkOfALocalPageLoadsTheWebPage)
{
    writeFile(QStringLiteral("links.html"),
              "<a href=\"" + m_server.address(QStringLiteral("/remote.html")).toEncoded() +
                  "\">Out</a>");
    answerWith([](const QString&) { return TBrowserNavigation::Proceed; });
    openByStyle(QStringLiteral("File"), QStringLiteral("\\links.html"));
    followLink(1);
    ASSERT_TRUE(waitForText(QStringLiteral("A remote page")));
    followLink(1);
    ASSERT_TRUE(waitForText(QStringLiteral("The next remote page")));
    // The flag tells where the link stands, not where it leads: the first is on a file of the disc
    // folder, the second on the web page.
    const std::vector<Asked> expected{
        {m_server.address(QStringLiteral("/remote.html")).toString(), true},
        {m_server.address(QStringLiteral("/next.html")).toString(), false}};
    EXPECT_EQ(m_asked, expected);
}

TEST_F(RemoteBrowserTest, WebPageReachesNoLocalFile)
{
    openByStyle(QStringLiteral("WebSite"),
                m_server.address(QStringLiteral("/remote.html")).toString());
    ASSERT_TRUE(waitForText(QStringLiteral("A remote page")));
    const QVariant picture = view().document()->resource(QTextDocument::ImageResource,
                                                         local(QStringLiteral("docs/picture.png")));
    // The fixture did write this picture, so a null image means that it was kept from the page,
    // not that it is missing.
    EXPECT_TRUE(picture.value<QImage>().isNull());
}

TEST_F(RemoteBrowserTest, AWebPageLeadsToNoLocalFileAndNoOtherProgram)
{
    AddressSink sink;
    // With "file" diverted as well, a local file passed on to the desktop would show up in the
    // sink.
    for (const char* scheme : {"ssh", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
    // The player watches no link of a "WebSite" browser.
    const QUrl page = m_server.address(QStringLiteral("/outward.html"));
    openByStyle(QStringLiteral("WebSite"), page.toString());
    ASSERT_TRUE(waitForText(QStringLiteral("Links outward")));
    // A refused link keeps the focus, so one Tab a turn walks through the four links of the page.
    for (int link = 1; link <= 4; ++link) {
        followLink(1);
        EXPECT_EQ(shownAddress(), page) << link;
        // These words stand in docs/a.txt, the target of the first link.
        EXPECT_FALSE(shownText().contains(u"not bold")) << link;
    }
    for (const char* scheme : {"ssh", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    EXPECT_TRUE(sink.opened.isEmpty());
    // One notice for each link, in the order of the page. Even the mail link is refused here,
    // though a local page may use one.
    EXPECT_EQ(toldTexts(),
              QStringList({webPageLinkNotice(local(QStringLiteral("docs/a.txt")).toDisplayString()),
                           webPageLinkNotice(
                               local(QStringLiteral("ORDER_SHOWMESSAGE=Hi")).toDisplayString()),
                           webPageLinkNotice(QStringLiteral("ssh://example.com/x")),
                           webPageLinkNotice(QStringLiteral("mailto:a@example.com"))}));
}

TEST_F(RemoteBrowserTest, APageLongerThanTheCapIsReadOnlyUpToIt)
{
    const QByteArray start = "<html><body><p>A long page</p>";
    // The cap is filled by the 'x' run alone, so the 30 bytes of `start` push the end of the page
    // past it and the cut falls among the 'x'.
    m_server.serve(QStringLiteral("/long.html"),
                   start + QByteArray(webPageSizeCap, 'x') + "<p>Its end</p></body></html>");
    std::optional<TFetchedPage> fetched;
    const std::unique_ptr<TPageFetch> fetch =
        pageFetcher().fetch(m_server.address(QStringLiteral("/long.html")),
                            [&](const TFetchedPage& page) { fetched = page; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetched.has_value(); }, 20000));
    // Reaching the cap is no error: the page counts as fetched and is only marked as cut.
    EXPECT_EQ(fetched->error, QString());
    EXPECT_TRUE(fetched->cut);
    EXPECT_EQ(fetched->body.size(), webPageSizeCap);
    EXPECT_TRUE(fetched->body.startsWith(start));
}

// Hands out one page that was cut, as the fetcher does for a long one.
class TCutPageFetcher : public TPageFetcher {
public:
    std::unique_ptr<TPageFetch> fetch(const QUrl& address, Done done) override
    {
        // The offline fetcher decides when the answer comes. Its page is dropped and the cut one,
        // marked by the final true, is handed over instead.
        return offlinePageFetcher().fetch(address, [address, done](const TFetchedPage&) {
            done({address, {}, QStringLiteral("text/html"), "<p>The part that fits", true});
        });
    }
};

TEST_F(RemoteBrowserTest, ThePartShownOfALongPageEndsInANote)
{
    TCutPageFetcher cut;
    TPageFetcher& before = pageFetcher();
    installPageFetcher(&cut);
    openByStyle(QStringLiteral("WebSite"), QStringLiteral("https://example.com/long.html"));
    const bool shown = waitForText(QStringLiteral("The part that fits"));
    // Put back before the ASSERT, which would leave the test at once with the shared fetcher still
    // set to the local `cut`.
    installPageFetcher(&before);
    ASSERT_TRUE(shown) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(QStringLiteral("The rest of this page is not shown: only its "
                                                    "first 4 MiB are read.")))
        << shownText().toStdString();
}

// An address where nothing listens: a port that was free a moment ago.
QUrl refusingAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read before close, since a server that no longer listens has no port to tell.
    const QString port = QString::number(probe.serverPort());
    probe.close();
    return QUrl(u"http://127.0.0.1:" + port + u"/page.html");
}

TEST_F(RemoteBrowserTest, FailingAddressesShowANote)
{
    // Two ways to fail: a server that answers but was given no such page, and a connection that is
    // refused.
    for (const QUrl& address :
         {m_server.address(QStringLiteral("/missing.html")), refusingAddress()}) {
        // The start page clears the note of the turn before, which could otherwise pass for the
        // new one.
        openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
        openByStyle(QStringLiteral("WebSite"), address.toString());
        EXPECT_TRUE(waitForText(QStringLiteral("This page cannot be shown.")))
            << address.toString().toStdString() << ": " << shownText().toStdString();
        EXPECT_TRUE(shownText().contains(address.toString()));
    }
}

TEST_F(RemoteBrowserTest, WithoutTheWebPluginEveryWebPageShowsTheNote)
{
    const QTemporaryDir empty;
    // The folder is empty, so there is no plugin at this path to load.
    TWebPluginFetcher missing(pluginPath(empty.path(), QString::fromLatin1(WebPluginName)));
    TPageFetcher& before = pageFetcher();
    installPageFetcher(&missing);
    // The server does have both pages, so the note comes from the missing plugin. The second turn
    // shows that a later request fails in the same way.
    for (const QString& page : {QStringLiteral("/remote.html"), QStringLiteral("/next.html")}) {
        openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
        openByStyle(QStringLiteral("WebSite"), m_server.address(page).toString());
        EXPECT_TRUE(waitForText(QStringLiteral("This page cannot be shown.")))
            << page.toStdString() << ": " << shownText().toStdString();
        EXPECT_TRUE(shownText().contains(QStringLiteral("cannot be reached")));
    }
    EXPECT_FALSE(missing.isLoaded());
    // Has to happen before `missing` goes out of scope; the EXPECTs above let the test run on to
    // here even when they fail.
    installPageFetcher(&before);
}

} // namespace
