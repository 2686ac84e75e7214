// Browsers on a page: links of the disc's own pages run player actions and
// bring the page back; the same links on a web page do nothing.
#include "player_rig.h"

#include "controls/browser_view.h"
#include "objects/browser_objects.h"
#include "support/http_test_server.h"

#include <QDir>
#include <QNetworkReply>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QByteArray CommandLinks = "<a href=\"ORDER_SHOWMESSAGE=Hello\">message</a> "
                                "<a href=\"ORDER_OPENFILE=docs/a.txt\">file</a> ";

struct BrowserPage {
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TMHtml* browser = new TMHtml(&main);
    THttpTestServer web;

    explicit BrowserPage(const QString& style)
    {
        QDir(rig.baseFolder.path()).mkpath("docs");
        rig.baseFile("docs/a.txt", "text");
        web.serve("/remote.html", "<html><body>Remote " + CommandLinks + "</body></html>");
        rig.baseFile("index.html", "<html><body>Start " + CommandLinks + "<a href=\"" +
                                       web.address("/remote.html").toEncoded() +
                                       "\">web</a></body></html>");
        browser->Style = style;
        browser->Files = QStringLiteral("index.html");
        browser->setGeometry(0, 0, 280, 180);
        rig.show(main);
    }

    QTextBrowser& view() const { return *qobject_cast<QTextBrowser*>(browser->view().widget()); }
    QString shownText() const { return view().toPlainText(); }

    // A link the browser follows to a web address starts its fetch at once;
    // the network access manager keeps its replies as children.
    bool fetching() const
    {
        const QList<QNetworkReply*> replies = view().findChildren<QNetworkReply*>();
        return std::any_of(replies.begin(), replies.end(),
                           [](const QNetworkReply* reply) { return reply->isRunning(); });
    }

    // As a person would: Tab to the link `number` (from 1), then Return.
    void followLink(int number)
    {
        for (int i = 0; i < number; ++i)
            QTest::keyClick(&view(), Qt::Key_Tab);
        QTest::keyClick(&view(), Qt::Key_Return);
    }
};

TEST(PageBrowsers, CommandLinksOfALocalPageRunAndTheLocalPageComesBack)
{
    BrowserPage page(QStringLiteral("File"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shownText().startsWith("Start"); }));

    page.followLink(1);
    ASSERT_EQ(page.rig.messages.shown.size(), 1u);
    EXPECT_EQ(page.rig.messages.shown[0].text, "Hello");
    EXPECT_TRUE(page.shownText().startsWith("Start"));

    page.followLink(2);
    ASSERT_EQ(page.rig.shell.calls.size(), 1u);
    EXPECT_EQ(page.rig.shell.calls[0].verb, "open");
    EXPECT_EQ(QDir::cleanPath(page.rig.shell.calls[0].target),
              QDir(page.rig.baseFolder.path()).filePath("docs/a.txt"));
    EXPECT_TRUE(page.shownText().startsWith("Start"));
    EXPECT_EQ(page.browser->view().address(),
              QUrl::fromLocalFile(QDir(page.rig.baseFolder.path()).filePath("index.html")));
}

TEST(PageBrowsers, CommandLinksOfAWebPageDoNothing)
{
    BrowserPage page(QStringLiteral("File"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shownText().startsWith("Start"); }));
    page.followLink(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shownText().startsWith("Remote"); }));
    ASSERT_FALSE(page.fetching());

    page.followLink(1);
    EXPECT_FALSE(page.fetching());
    EXPECT_TRUE(page.rig.messages.shown.empty());
    EXPECT_TRUE(page.shownText().startsWith("Remote"));
}

// A browser that shows a web site is not watched: its links navigate.
TEST(PageBrowsers, AWebSiteBrowserRunsNoCommands)
{
    BrowserPage page(QStringLiteral("WebSite"));
    page.browser->Files = page.web.address("/remote.html").toString();
    page.main.hide();
    page.rig.show(page.main);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shownText().startsWith("Remote"); }));
    page.followLink(1);
    // The link is followed as any other: the server has no such page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.shownText().startsWith("Remote"); }));
    EXPECT_TRUE(page.rig.messages.shown.empty());
}

} // namespace
