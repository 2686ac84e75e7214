/*
 * Runs the browser over pages of the disc folder and checks where it ends up, what the navigation
 * check was asked and which refusals were told. A page opened by its style goes up without a
 * question, while a link followed from it is put to the check, which lets it proceed, stops it or
 * sends the browser back to its own page. Passing the check is not enough: a file outside the disc
 * folder or an address for another program can still be refused. Where a test compares m_asked in
 * full, an extra question fails it just as a missing one does.
 */
#include "browser_fixture.h"

#include "services/refusal_notice.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

namespace {

struct StyleCase {
    const char* style;
    const char* files;
    const char* page;  // below the disc folder; empty: nothing is opened
    const char* shown; // part of the text the page shows
    friend void PrintTo(const StyleCase& c, std::ostream* out)
    {
        *out << '"' << c.style << "\" " << c.files;
    }
};

class OpenByStyle : public BrowserTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(OpenByStyle, OpensThePageOfItsStyleWithoutAskingTheCheck)
{
    const StyleCase& c = GetParam();
    // Stop would keep the page from opening if the check were asked, so the address and the empty
    // m_asked both show that it was not.
    answerWith([](const QString&) { return TBrowserNavigation::Stop; });
    openByStyle(QString::fromUtf8(c.style), QString::fromUtf8(c.files));
    if (*c.page == '\0') {
        EXPECT_TRUE(shownAddress().isEmpty());
        EXPECT_TRUE(shownText().isEmpty());
    } else {
        // Both sides are cleaned because the page "." gives a path ending in "/.", which has to
        // equal the plain disc folder.
        EXPECT_EQ(QDir::cleanPath(shownAddress().toLocalFile()),
                  QDir::cleanPath(m_disc.filePath(QString::fromUtf8(c.page))));
        EXPECT_TRUE(shownText().contains(QString::fromUtf8(c.shown))) << shownText().toStdString();
    }
    EXPECT_TRUE(m_asked.empty());
}

// The text file has to show its tags as they stand, and a folder the names of its entries. An
// unknown or empty style opens nothing, even though the file named exists.
INSTANTIATE_TEST_SUITE_P(
    Styles, OpenByStyle,
    ::testing::Values(StyleCase{"File", "\\index.html", "index.html", "Disc start"},
                      StyleCase{"File", "\\docs\\a.txt", "docs/a.txt", "Text of a <b>not bold</b>"},
                      StyleCase{"Folder", "\\docs", "docs", "picture.png"},
                      StyleCase{"Folder", "\\", ".", "second.html"},
                      StyleCase{"Other", "\\index.html", "", ""},
                      StyleCase{"", "\\index.html", "", ""}));

TEST_F(BrowserTest, WebSiteTakesItsAddressAsItStands)
{
    openByStyle(QStringLiteral("WebSite"), local(QStringLiteral("second.html")).toString());
    EXPECT_EQ(shownAddress(), local(QStringLiteral("second.html")));
    EXPECT_TRUE(shownText().contains(u"The second page."));
}

TEST_F(BrowserTest, FolderListingLinksLeadToItsEntries)
{
    openByStyle(QStringLiteral("Folder"), QStringLiteral("\\"));
    // The listing is read by its text: a sub folder ends in a slash, and a click on it opens a
    // listing of its own.
    clickOnText(QStringLiteral("docs/"));
    EXPECT_TRUE(shownText().contains(u"a.txt"));
    clickOnText(QStringLiteral("a.txt"));
    EXPECT_EQ(shownAddress(), local(QStringLiteral("docs/a.txt")));
    EXPECT_TRUE(shownText().contains(u"Text of a"));
}

TEST_F(BrowserTest, CheckSeesLocalLinksBelowThePageFolderWithBackslashes)
{
    const QStringList links{"ORDER_SHOWMESSAGE=Hello", "ORDER_OPENFILE=docs/a.txt", "second.html",
                            "ORDER_NONE"};
    answerWith([](const QString&) { return TBrowserNavigation::Stop; });
    for (qsizetype i = 0; i < links.size(); ++i) {
        // Opened anew each turn, so that followLink counts from the first link again. This adds
        // nothing to m_asked.
        openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
        followLink(1 + int(i));
    }
    std::vector<Asked> expected;
    // Only the folder part gets backslashes: the slash in ORDER_OPENFILE=docs/a.txt stays as the
    // page wrote it.
    for (const QString& link : links)
        expected.push_back({backslashed(link), true});
    EXPECT_EQ(m_asked, expected);
    EXPECT_EQ(shownAddress(), local(QStringLiteral("index.html")));
}

struct VerdictCase {
    TBrowserNavigation onCommand;
    const char* page; // where the browser is after the command link of the second page
    friend void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.page; }
};

class CommandVerdict : public BrowserTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(CommandVerdict, DecidesWhereTheBrowserGoes)
{
    answerCommandsWith(GetParam().onCommand);
    openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
    // The third link leads to second.html, which holds no "ORDER" and so proceeds under each of
    // the verdicts.
    followLink(3);
    ASSERT_EQ(shownAddress(), local(QStringLiteral("second.html")));
    followLink(1);
    EXPECT_EQ(shownAddress(), local(QString::fromUtf8(GetParam().page)));
    // Entry 0 is the question for second.html, entry 1 the one for the command. StopAndReturn may
    // add more after it, so the size is not compared here.
    EXPECT_EQ(m_asked[1], (Asked{backslashed(QStringLiteral("ORDER_SHOWMESSAGE=Back")), true}));
}

// A command that proceeds becomes the address of the browser, though no such file exists. Stop
// leaves it on second.html, and StopAndReturn takes it back to index.html, the page opened by
// style.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, CommandVerdict,
    ::testing::Values(VerdictCase{TBrowserNavigation::Proceed, "ORDER_SHOWMESSAGE=Back"},
                      VerdictCase{TBrowserNavigation::Stop, "second.html"},
                      VerdictCase{TBrowserNavigation::StopAndReturn, "index.html"}));

TEST_F(BrowserTest, ReturnReloadsTheOwnPageThroughTheCheck)
{
    answerCommandsWith(TBrowserNavigation::StopAndReturn);
    openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
    followLink(3);
    followLink(1);
    EXPECT_TRUE(shownText().contains(u"Disc start"));
    // The third question is the return itself: index.html holds no "ORDER", so the check lets it
    // proceed.
    const std::vector<Asked> expected{{backslashed(QStringLiteral("second.html")), true},
                                      {backslashed(QStringLiteral("ORDER_SHOWMESSAGE=Back")), true},
                                      {backslashed(QStringLiteral("index.html")), true}};
    EXPECT_EQ(m_asked, expected);
}

TEST_F(BrowserTest, OwnPageThatCarriesACommandDoesNotReturnForEver)
{
    // The page's own name holds "ORDER", so the check answers StopAndReturn to the return as well.
    writeFile(QStringLiteral("ORDER_page.html"), "<a href=\"ORDER_NONE\">Command</a>");
    answerCommandsWith(TBrowserNavigation::StopAndReturn);
    openByStyle(QStringLiteral("File"), QStringLiteral("\\ORDER_page.html"));
    followLink(1);
    // One question for the link and one for the return. A third would mean that the refused return
    // had started another.
    EXPECT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(shownAddress(), local(QStringLiteral("ORDER_page.html")));
}

TEST_F(BrowserTest, WithoutCheckLinksJustNavigate)
{
    openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
    followLink(3);
    EXPECT_EQ(shownAddress(), local(QStringLiteral("second.html")));
    EXPECT_TRUE(shownText().contains(u"The second page."));
    // The second link of second.html leads back to the start page.
    followLink(2);
    EXPECT_TRUE(shownText().contains(u"Disc start"));
}

TEST_F(BrowserTest, MouseClickOnALinkAsksTheCheck)
{
    answerWith([](const QString&) { return TBrowserNavigation::Proceed; });
    openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
    clickOnText(QStringLiteral("Second page"));
    EXPECT_EQ(m_asked, (std::vector<Asked>{{backslashed(QStringLiteral("second.html")), true}}));
    EXPECT_EQ(shownAddress(), local(QStringLiteral("second.html")));
}

TEST_F(BrowserTest, LinksInSubFoldersKeepTheirSlashesBelowThePageFolder)
{
    writeFile(QStringLiteral("docs/page.html"),
              "<a href=\"ORDER_OPENFILE=more/b.txt\">Below</a> <a href=\"../second.html\">Up</a>");
    answerWith([](const QString&) { return TBrowserNavigation::Stop; });
    openByStyle(QStringLiteral("File"), QStringLiteral("\\docs\\page.html"));
    followLink(1);
    openByStyle(QStringLiteral("File"), QStringLiteral("\\docs\\page.html"));
    followLink(2);
    // The page's folder is joined with a backslash, while the slash inside the command stays. The
    // second link climbs out of docs, so its target lies right below the disc folder.
    const std::vector<Asked> expected{
        {backslashed(QStringLiteral("docs\\ORDER_OPENFILE=more/b.txt")), true},
        {backslashed(QStringLiteral("second.html")), true}};
    EXPECT_EQ(m_asked, expected);
}

TEST_F(BrowserTest, NoLocalFileOutsideTheDiscIsShown)
{
    QTemporaryDir elsewhere;
    const QString page = elsewhere.filePath(QStringLiteral("away.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<a href=\"ORDER_SHOWMESSAGE=Hi\">Command</a>");
    // Closed so that the bytes are on disc before the browser looks at the file.
    file.close();
    ASSERT_TRUE(QFile::link(elsewhere.path(), m_disc.filePath(QStringLiteral("away"))));
    writeFile(QStringLiteral("links.html"), "<a href=\"away/away.html\">Away</a>");
    // The check lets everything pass, so what is refused below is refused by the browser itself.
    answerWith([](const QString&) { return TBrowserNavigation::Proceed; });

    // As the own page of each style, and as a link's target through a link
    // in the disc folder.
    openByStyle(QStringLiteral("WebSite"), page);
    EXPECT_TRUE(shownAddress().isEmpty());
    openByStyle(QStringLiteral("File"), QStringLiteral("\\away\\away.html"));
    EXPECT_TRUE(shownAddress().isEmpty());
    openByStyle(QStringLiteral("File"), QStringLiteral("\\links.html"));
    followLink(1);
    // A refused link leaves the page it stands on in place.
    EXPECT_EQ(shownAddress(), local(QStringLiteral("links.html")));
    const QString linked = m_disc.filePath(QStringLiteral("away/away.html"));
    // One notice for each attempt. The last two name the path inside the disc folder, not the
    // place the link leads to.
    EXPECT_EQ(toldTexts(), QStringList({outsideDiscNotice(page), outsideDiscNotice(linked),
                                        outsideDiscNotice(linked)}));
}

TEST_F(BrowserTest, MissingLocalFileShowsANote)
{
    openByStyle(QStringLiteral("File"), QStringLiteral("\\missing.html"));
    EXPECT_TRUE(shownText().contains(u"This page cannot be shown.")) << shownText().toStdString();
    answerCommandsWith(TBrowserNavigation::Proceed);
    // The start page replaces the first note, so the note found at the end belongs to the command
    // link.
    openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
    followLink(1);
    EXPECT_EQ(shownAddress(), local(QStringLiteral("ORDER_SHOWMESSAGE=Hello")));
    EXPECT_TRUE(shownText().contains(u"This page cannot be shown."));
}

TEST_F(BrowserTest, MailLinksGoToTheMailProgramOtherProgramsAreRefusedAndThePageStays)
{
    writeFile(QStringLiteral("mail.html"), "<a href=\"mailto:someone@example.org\">Write</a>");
    writeFile(QStringLiteral("shell.html"), "<a href=\"ssh://host/x\">Shell</a>");
    AddressSink sink;
    const QStringList schemes{QStringLiteral("mailto"), QStringLiteral("ssh")};
    // Both schemes go to the sink, so an ssh address handed on by mistake would be recorded
    // instead of starting a program.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &sink, "open");
    answerWith([](const QString&) { return TBrowserNavigation::Proceed; });
    for (const QString& page : {QStringLiteral("mail.html"), QStringLiteral("shell.html")}) {
        openByStyle(QStringLiteral("File"), u'\\' + page);
        followLink(1);
        EXPECT_EQ(shownAddress(), local(page));
    }
    // The same refusal has to hold for an address opened by style, without a link.
    openByStyle(QStringLiteral("WebSite"), QStringLiteral("ssh://host/y"));
    // The handlers count for the whole process, so they are taken out while the sink still lives.
    // The checks above are EXPECTs, which do not leave the test before this point.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(sink.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:someone@example.org"))});
    // The check was asked about both links and let them pass, but not about the "WebSite" address.
    EXPECT_EQ(m_asked, (std::vector<Asked>{{QStringLiteral("mailto:someone@example.org"), true},
                                           {QStringLiteral("ssh://host/x"), true}}));
    EXPECT_EQ(toldTexts(), QStringList({notAnAddressNotice(QStringLiteral("ssh://host/x")),
                                        notAnAddressNotice(QStringLiteral("ssh://host/y"))}));
}

} // namespace
