/*
 * Drives the browser against a local HTTP server to check how web pages are shown, how their links
 * are reported and what appears when loading fails. The fixture fills the server before each test;
 * a test then opens an address by style, waits for text to appear and follows links with the
 * keyboard. Questions put to the navigation handler collect in m_asked, which is compared as a
 * whole, so order and count matter too.
 */
#include "browser_fixture.h"
#include "support/http_test_server.h"

#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include <QHostAddress>

namespace {

class RemoteBrowserTest : public BrowserTest {
protected:
    // The base fixture is already constructed here, so local() can supply the picture's address.
    // That makes the image a reference from a web page to a file on disk, which
    // WebPageReachesNoLocalFile relies on.
    RemoteBrowserTest()
    {
        m_server.serve(QStringLiteral("/remote.html"),
                       "<html><body><p>A remote page</p>"
                       "<p><a href=\"next.html\">Next</a></p>"
                       "<p><a href=\"ORDER_SHOWMESSAGE=Hi\">Command</a></p>"
                       "<p><img src=\"" +
                           local(QStringLiteral("docs/picture.png")).toEncoded() +
                           "\"></p></body></html>");
        m_server.serve(QStringLiteral("/next.html"),
                       "<html><body>The next remote page</body></html>");
    }

    THttpTestServer m_server;
};

TEST_F(RemoteBrowserTest, ShowsTheWebPageAndAsksForItsLinksAsNotLocal)
{
    // Stop refuses each link, so the page stays loaded and the second link can be tried from it.
    answerWith([](const QString&) { return TBrowserNavigation::Stop; });
    openByStyle(QStringLiteral("WebSite"),
                m_server.address(QStringLiteral("/remote.html")).toString());
    ASSERT_TRUE(waitForText(QStringLiteral("A remote page")));
    EXPECT_EQ(shownAddress(), m_server.address(QStringLiteral("/remote.html")));
    followLink(1);
    // Refused, the page stays with the link in focus: the next is one Tab further.
    followLink(1);
    // Relative links are resolved against the page's address before the handler is asked. Even
    // ORDER_SHOWMESSAGE=Hi arrives as an ordinary web address with the local flag false.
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
    // The flag tells where the link was found, not where it leads: the link in links.html is asked
    // with true although its target is a web address, and the one in remote.html with false.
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
    // The document is asked for the image directly, as rendering would ask for it. A variant that
    // holds no image converts to a null QImage, so a refusal gives null here.
    const QVariant picture = view().document()->resource(QTextDocument::ImageResource,
                                                         local(QStringLiteral("docs/picture.png")));
    EXPECT_TRUE(picture.value<QImage>().isNull());
}

// An address where nothing listens: a port that was free a moment ago.
QUrl refusingAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // With no port given, listen() lets the system choose one. It has to be read before close(),
    // after which serverPort() returns 0.
    const QString port = QString::number(probe.serverPort());
    probe.close();
    return QUrl(u"http://127.0.0.1:" + port + u"/page.html");
}

TEST_F(RemoteBrowserTest, FailingAddressesShowANote)
{
    for (const QUrl& address :
         {m_server.address(QStringLiteral("/missing.html")), refusingAddress()}) {
        // Going back to a local page first removes the note of the previous round, which would
        // otherwise satisfy the next wait at once.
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
    TWebPluginFetcher missing(pluginPath(empty.path(), QString::fromLatin1(WebPluginName)));
    // The page fetcher is shared state, so the current one is remembered and put back at the end;
    // otherwise the browser would keep a pointer to the local object after it is destroyed. The
    // loop uses EXPECT, not ASSERT, so that a failed check still reaches that last step.
    TPageFetcher& before = pageFetcher();
    installPageFetcher(&missing);
    for (const QString& page : {QStringLiteral("/remote.html"), QStringLiteral("/next.html")}) {
        openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
        openByStyle(QStringLiteral("WebSite"), m_server.address(page).toString());
        EXPECT_TRUE(waitForText(QStringLiteral("This page cannot be shown.")))
            << page.toStdString() << ": " << shownText().toStdString();
        EXPECT_TRUE(shownText().contains(QStringLiteral("cannot be reached")));
    }
    EXPECT_FALSE(missing.isLoaded());
    installPageFetcher(&before);
}

} // namespace
