/*
 * Packs a plain-text project into a temporary folder, reads it through TPlayerProject and checks
 * what reaches the page list, the main window and the hint settings. A read fills the caller's
 * main window at once and leaves the other pages pending, until materialise builds a window for
 * one of them. Further tests follow such a window until it is freed, and spoil single lines of the
 * packed file to see which fault is thrown and that the session stays as it was.
 */
#include "project_fixture.h"

#include "controls/custom_hint_label.h"
#include "controls/my_label.h"
#include "controls/my_memo.h"
#include "controls/my_slide_show.h"
#include "objects/flash_objects.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "project/project_error.h"
#include "storage/page_list.h"

#include <QCoreApplication>
#include <QPointer>

#include <future>

#include <gtest/gtest.h>

namespace {

// What a read needs, in the order it must be built: project is constructed from the three members
// above it, so it has to stay last. It is then also the first to be destroyed.
struct PlayerSession {
    TPageList pages;
    TAutoRunForm window;
    TCustomHintLabel hintSettings;
    TPlayerProject project;

    explicit PlayerSession(const QString& baseFolder)
        : project(pages, window, hintSettings, baseFolder)
    {
    }
};

TEST(PlayerProject, ReadsTheMainPageAndKeepsTheOthersPending)
{
    const TPackedFixture fixture("basic");
    PlayerSession session(fixture.baseFolder());
    session.project.read(fixture.projectFile());

    EXPECT_EQ(session.hintSettings.Caption(), "Sample Disc");
    EXPECT_EQ(session.hintSettings.HintColor, clInfoBk);
    ASSERT_EQ(session.pages.count(), 3);
    // The exit page is among the three pages but not in this list, which names sub pages only.
    EXPECT_EQ(session.pages.subPageNames, QStringList({"Help"}));
    // Three pages less the main page, whose window exists already.
    EXPECT_EQ(session.pages.pendingCount(), 2);

    A_CForm& main = session.pages.at(0);
    // The record points at the window handed in by the caller; the read makes no window of its own
    // for the main page.
    EXPECT_EQ(main.Window, &session.window);
    EXPECT_EQ(main.Version, "7");
    EXPECT_EQ(main.StartAction, "Play Sound");
    EXPECT_EQ(session.pages.at(1).Version, "");
    EXPECT_EQ(session.window.windowTitle(), "Sample Disc");
    EXPECT_EQ(session.window.size(), QSize(500, 300));
    EXPECT_EQ(session.window.objectName(), "AutoRunForm");
    EXPECT_EQ(session.window.page.Files, "\\Media\\intro.wav");

    const auto* label = session.window.findChild<TMyLabel*>("HelpLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Caption(), "Help");
    EXPECT_EQ(label->CommentName, "HelpText"); // a version 7 page is not upgraded
    const auto* memo = session.window.findChild<TMyMemo*>("Notes");
    ASSERT_TRUE(memo);
    EXPECT_TRUE(session.window.findChild<TMySlideShow*>("Show1"));
}

TEST(PlayerProject, MaterialisesAPageOnceAndUpgradesItsOlderObjects)
{
    const TPackedFixture fixture("basic");
    PlayerSession session(fixture.baseFolder());
    session.project.read(fixture.projectFile());

    TAutoRunForm* help = session.project.materialise("Help", "SubPage0");
    ASSERT_TRUE(help);
    // A second request finds the window already built and returns the same one, so the pending
    // count falls from 2 to 1 and no further.
    EXPECT_EQ(session.project.materialise("Help", "SubPage0"), help);
    EXPECT_EQ(session.pages.pendingCount(), 1);
    EXPECT_EQ(session.pages.at(1).Window, help);
    EXPECT_EQ(help->windowTitle(), "Help page");
    EXPECT_EQ(help->size(), QSize(400, 250));
    EXPECT_EQ(help->page.BackColor, 0x00E0F0FF);
    const auto* label = help->findChild<TMyLabel*>("OldLabel");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->comments.CommentViewer.isEmpty());
    // This page has no version, so its label is upgraded and takes its own object name as
    // CommentName. The main page's label, at version 7, keeps the name stored for it.
    EXPECT_EQ(label->CommentName, "OldLabel");
    // No Flash runtime here: the movie's place says so.
    const auto* movie = help->findChild<TMPFlash*>("Movie1");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->Caption(), "Please install Flash.");
    EXPECT_EQ(movie->Color, clWhite);

    TAutoRunForm* exitPage = session.project.materialise("Exit Page", "ExitPage");
    ASSERT_TRUE(exitPage);
    // A page without objects still gets a window.
    EXPECT_TRUE(exitPage->pageObjects().isEmpty());
    // A page the project does not hold gives null, not an error.
    EXPECT_EQ(session.project.materialise("Nothing", "SubPage9"), nullptr);
}

TEST(PlayerProject, FreeingPagesFreesEachWindowOnceByItsOwner)
{
    const TPackedFixture fixture("basic");
    // Turns null by itself when the window is destroyed, so it can be asked about a window that
    // may be gone.
    QPointer<TAutoRunForm> help;
    {
        PlayerSession session(fixture.baseFolder());
        session.project.read(fixture.projectFile());
        help = session.project.materialise("Help", "SubPage0");
        ASSERT_TRUE(help);

        session.pages.freePage(session.pages.findByTabName("SubPage0"));
        // An object freed with deleteLater goes only when its DeferredDelete event is delivered,
        // and no event loop runs here, so the event is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(help.isNull());
        EXPECT_FALSE(session.pages.findPending("Help", "SubPage0"));
        // A freed page is gone from the project too: asking for it again must not build a second
        // window.
        EXPECT_EQ(session.project.materialise("Help", "SubPage0"), nullptr);

        // The main window is the caller's, and the exit page was never built.
        session.pages.clear();
        EXPECT_EQ(session.pages.count(), 0);
        EXPECT_EQ(session.pages.pendingCount(), 0);
        // The window is a member of the session, so if clear() deleted it, it would be destroyed
        // again when the session ends.
        EXPECT_TRUE(session.window.isWindow());
    }
    // Delivers deletes still waiting after the session has ended, so that a window freed twice
    // shows up in this test and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PlayerProject, AMalformedProjectChangesNothing)
{
    const TPackedFixture fixture("basic");
    // Break one key of the last page block.
    QStringList lines = *readPackedLines(fixture.projectFile());
    // The last match belongs to the third page, so the fault comes after the settings and two good
    // pages have been read.
    const qsizetype at = lines.lastIndexOf(" Width = 300");
    ASSERT_GE(at, 0);
    // The zeros become capital letters O, which leaves the line's form intact and spoils only the
    // number.
    lines[at] = " Width = 3OO";
    QFile file(fixture.projectFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packLines(lines));
    file.close();

    PlayerSession session(fixture.baseFolder());
    try {
        session.project.read(fixture.projectFile());
        ADD_FAILURE() << "no error";
    } catch (const TProjectError& error) {
        EXPECT_EQ(error.message(), "AutoRunSrc.bin: page 3, key Width: '3OO' is not a number");
    }
    // No page is kept, not even the two before the fault, so nothing may be applied until the
    // whole file has proved readable.
    EXPECT_EQ(session.pages.count(), 0);
    // The title the window has before any read.
    EXPECT_EQ(session.window.windowTitle(), "AutoRunForm");
    EXPECT_TRUE(session.window.pageObjects().isEmpty());
}

// The project file's data is read on a thread of its own at start-up; the
// faults it finds are still told after those of the project settings, which
// are read on the GUI thread, as one read in order tells them.
TEST(PlayerProject, FaultsOfAFileReadOnAnotherThreadAreToldInOrder)
{
    struct Case {
        const char* settingsLine; // replaces "  HintColor = clInfoBk"
        const char* widthLine;    // replaces the last page's " Width = 300"
        QString fault;
    };
    // The first case holds both faults and must tell the one in the settings. The other two hold
    // one each, which shows that either is found by itself.
    const Case cases[] = {
        {"  HintColor = clNoSuchColour", " Width = 3OO",
         "AutoRunSrc.bin: project settings, line 3: HintColor: 'clNoSuchColour' is not a colour"},
        {"  HintColor = clInfoBk", " Width = 3OO",
         "AutoRunSrc.bin: page 3, key Width: '3OO' is not a number"},
        {"  HintColor = clNoSuchColour", " Width = 300",
         "AutoRunSrc.bin: project settings, line 3: HintColor: 'clNoSuchColour' is not a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.toStdString());
        const TPackedFixture fixture("basic");
        QStringList lines = *readPackedLines(fixture.projectFile());
        const qsizetype settings = lines.indexOf("  HintColor = clInfoBk");
        const qsizetype width = lines.lastIndexOf(" Width = 300");
        ASSERT_GE(settings, 0);
        ASSERT_GE(width, 0);
        lines[settings] = c.settingsLine;
        lines[width] = c.widthLine;
        QFile file(fixture.projectFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(packLines(lines));
        file.close();

        // The get() stands outside the try block, so a fault thrown on the other thread would end
        // the test here. It has to travel inside the returned data and be thrown by read(), which
        // can then put a fault in the settings first.
        TProjectFileRead data =
            std::async(std::launch::async, [&] {
                return readProjectFileData(fixture.projectFile(), fixture.baseFolder());
            }).get();
        PlayerSession session(fixture.baseFolder());
        try {
            session.project.read(std::move(data));
            ADD_FAILURE() << "no error";
        } catch (const TProjectError& error) {
            EXPECT_EQ(error.message(), c.fault);
        }
        EXPECT_EQ(session.pages.count(), 0);
    }
}

} // namespace
