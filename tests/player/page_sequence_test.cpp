// The order in which pages come on screen and hand over to each other.
#include "player_rig.h"
#include "support/close_flag_texts.h"

#include "objects/avi_object.h"
#include "objects/button_object.h"
#include "objects/label_object.h"
#include "player/page_sequence.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// With "Ok" or "Cancel" as its role the button does what the role says and ignores the action;
// "Normal" runs the action on the target. The page owns the button. All buttons get the same
// place, so add only one to a page.
TMButton& addButton(TAutoRunForm& page, const QString& role, const QString& action = "None",
                    const QString& target = {})
{
    auto* button = new TMButton(&page);
    button->ButtomType = role;
    button->click.ClickAction = action;
    button->click.Files = target;
    button->setGeometry(10, 10, 80, 24);
    return *button;
}

// Sends real mouse events to the middle of the object, and they are handled before this returns,
// so a test can check the outcome straight away.
void click(QWidget& object)
{
    QTest::mouseClick(&object, Qt::LeftButton, {}, object.rect().center());
}

TEST(PageSequence, OnlyAMainPageShowsAtOnceAndClosingItEndsThePlayer)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    rig.show(main);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.close()) << "the main page closes only through the exit procedure";
    // The rig has no exit page to ask the visitor, so the exit procedure ends the session at once,
    // even though close() itself was refused.
    EXPECT_TRUE(rig.session.hasEnded());
}

TEST(PageSequence, SplashStaysItsTimeThenTheAgreementComesBeforeTheMainPage)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& splash = rig.addPage("SplashPage");
    // Nothing in the test closes the splash page; only its stay time can let the sequence go on.
    TPlayerRig::settingsOf(splash).Staytime = 1;
    TAutoRunForm& agreement = rig.addPage("AgreementPage");
    TMButton& ok = addButton(agreement, "Ok");
    // Starts as true so that the check below also fails if the agreement never comes up.
    bool mainVisibleDuringAgreement = true;
    // Has to be set before rig.show(), which returns only when the whole sequence is through.
    // Without the click the agreement would stay open.
    rig.whenShown("AgreementPage", [&](TAutoRunForm&) {
        mainVisibleDuringAgreement = main.isVisible();
        click(ok);
    });
    rig.show(main);
    EXPECT_EQ(rig.shownOrder, QStringList({"SplashPage", "AgreementPage", "MainPage"}));
    EXPECT_FALSE(mainVisibleDuringAgreement);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(rig.session.hasEnded());
}

TEST(PageSequence, SplashWithoutStayTimeWaitsUntilClosed)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& splash = rig.addPage("SplashPage");
    // Starts as false, so a splash page that never shows fails the test.
    bool shownWithoutStayTimer = false;
    rig.whenShown("SplashPage", [&](TAutoRunForm& page) {
        // The stay timer is all that would close the page by itself.
        shownWithoutStayTimer = page.isVisible() && !page.stayTimer.isActive();
        page.close();
    });
    rig.show(main);
    EXPECT_TRUE(shownWithoutStayTimer);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST(PageSequence, ClosingTheAgreementByItsTitleBarEndsThePlayerBeforeTheMainPage)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    rig.addPage("AgreementPage");
    // Stands in the rig to show that no further page comes up once the agreement is refused; it
    // must be absent from the order below.
    rig.addPage("SecurityPage");
    // Closed without setting Accepted, which is what counts as a refusal.
    rig.whenShown("AgreementPage", [](TAutoRunForm& page) { page.close(); });
    rig.show(main);
    EXPECT_TRUE(rig.session.hasEnded());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(rig.shownOrder, QStringList({"AgreementPage"}));
}

TEST(PageSequence, CancelOnTheAgreementEndsThePlayer)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& agreement = rig.addPage("AgreementPage");
    // The action is there only to be ignored: if it ran, the rig's shell would have recorded a
    // call.
    TMButton& cancel = addButton(agreement, "Cancel", "Open File", "\\setup.exe");
    rig.whenShown("AgreementPage", [&](TAutoRunForm&) { click(cancel); });
    rig.show(main);
    EXPECT_TRUE(rig.session.hasEnded());
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(rig.shell.calls.empty()) << "a role runs instead of the action";
}

TEST(PageSequence, StartChainsAreShownBeforeTheirPageDeepFirstAndStopAtALoop)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& splash = rig.addPage("SplashPage");
    // The three pages form a ring, 0 to 1 to 2 and back to 0. Following it from the splash page,
    // SubPage2 names SubPage0, which is already in the chain, so the chain ends there. The pages
    // are then shown from the far end: 2, 1, 0 and at last the splash page.
    for (auto [tab, next] :
         {std::pair{"SubPage0", "SubPage1"}, {"SubPage1", "SubPage2"}, {"SubPage2", "SubPage0"}}) {
        A_CForm& settings = TPlayerRig::settingsOf(rig.addPage(tab));
        settings.StartAction = "Show SubPage";
        settings.Files = next;
        // Each page closes as soon as it shows, because the next one waits for that.
        rig.whenShown(tab, [](TAutoRunForm& page) { page.close(); });
    }
    TPlayerRig::settingsOf(splash).StartAction = "Show SubPage";
    TPlayerRig::settingsOf(splash).Files = "SubPage0";
    rig.whenShown("SplashPage", [](TAutoRunForm& page) { page.close(); });
    rig.show(main);
    EXPECT_EQ(rig.shownOrder,
              QStringList({"SubPage2", "SubPage1", "SubPage0", "SplashPage", "MainPage"}));
    EXPECT_TRUE(main.isVisible());
}

TEST(PageSequence, AStartChainIsFollowedToItsDepthLimit)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    const auto tabOf = [](int i) { return QStringLiteral("SubPage%1").arg(i); };
    TPlayerRig::settingsOf(main).StartAction = "Show SubPage";
    TPlayerRig::settingsOf(main).Files = tabOf(0);
    // Makes five pages more than the limit, so it is the limit that ends the chain and not a
    // missing page. With a limit of 64 these are SubPage0 to SubPage68.
    for (int i = 0; i < MaxStartChain + 5; ++i) {
        A_CForm& settings = TPlayerRig::settingsOf(rig.addPage(tabOf(i)));
        settings.StartAction = "Show SubPage";
        settings.Files = tabOf(i + 1);
        rig.whenShown(tabOf(i), [](TAutoRunForm& page) { page.close(); });
    }
    rig.show(main);
    QStringList expected;
    // The deepest page allowed comes first: SubPage63 down to SubPage0. SubPage63 names SubPage64
    // as its start page, but that one must not show.
    for (int i = MaxStartChain - 1; i >= 0; --i)
        expected << tabOf(i);
    expected << "MainPage";
    // Joined into plain strings so that a failure prints the page names in readable form.
    EXPECT_EQ(rig.shownOrder.join(u' ').toStdString(), expected.join(u' ').toStdString())
        << "the main page and its chain of 64 pages";
}

TEST(PageSequence, ShowSubPageHandsOverAndClosingTheSubPageBringsTheMainPageBack)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& first = rig.addPage("SubPage0");
    TAutoRunForm& second = rig.addPage("SubPage1");
    TMButton& toFirst = addButton(main, "Normal", "Show SubPage", "SubPage0");
    // Written in lower case on purpose: the page is found whatever the case of its name.
    TMButton& toSecond = addButton(first, "Normal", "Show SubPage", "subpage1");
    rig.show(main);
    click(toFirst);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(main.isVisible()) << "the main page stays on screen behind";
    EXPECT_FALSE(first.isModal());

    click(toSecond);
    // A sub page gives way to the next sub page, whereas the main page stays on screen behind
    // both.
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());

    second.close();
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(main.isVisible());
    // The hand-over must leave no page name behind in the main page.
    EXPECT_TRUE(main.NextPage.isEmpty());
    EXPECT_FALSE(rig.session.hasEnded());
}

TEST(PageSequence, TheMainPageDoesNotRunItsStartActionAgainWhenItComesBack)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    TPlayerRig::settingsOf(main).StartAction = "Show Message";
    TPlayerRig::settingsOf(main).Files = "Welcome";
    TMButton& toSub = addButton(main, "Normal", "Show SubPage", "SubPage0");
    rig.show(main);
    click(toSub);
    sub.close();
    // One message in all: the start action ran when the page first showed and not on its return.
    // This stops the test if the list is empty, because the next line reads its first entry.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, "Welcome");
}

// One exit page with a single button, and whether pressing it ends the player. "Ok" ends it in
// each case. "Cancel" keeps it running only with a stay time of 0 and ClickContinue off; with a
// stay time of 5, or with ClickContinue on, "Cancel" ends it too.
struct ExitCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* role;
    int staytime;
    bool clickContinue;
    bool playerEnds;
};

class ExitPageRoles : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitPageRoles, DecideWhetherThePlayerEnds)
{
    const ExitCase& c = GetParam();
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& exitPage = rig.addPage("ExitPage");
    TPlayerRig::settingsOf(exitPage).Staytime = c.staytime;
    TPlayerRig::settingsOf(exitPage).ClickContinue = c.clickContinue;
    TMButton& button = addButton(exitPage, c.role);
    // The click comes while the exit page is being shown, well inside a stay time of 5, so it is
    // the button and not the timer that decides.
    rig.whenShown("ExitPage", [&](TAutoRunForm&) { click(button); });
    rig.show(main);
    // Closing the main page is what brings the exit page up, and by the time this returns the
    // visitor's choice has been carried out.
    main.close();
    EXPECT_EQ(rig.shownOrder, QStringList({"MainPage", "ExitPage"}));
    EXPECT_FALSE(exitPage.isVisible());
    EXPECT_EQ(rig.session.hasEnded(), c.playerEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, ExitPageRoles,
    ::testing::Values(ExitCase{"OkWithoutStayTime", "Ok", 0, false, true},
                      ExitCase{"CancelWithoutStayTime", "Cancel", 0, false, false},
                      ExitCase{"OkWithStayTime", "Ok", 5, false, true},
                      ExitCase{"CancelWithStayTime", "Cancel", 5, false, true},
                      ExitCase{"CancelWithClickContinue", "Cancel", 0, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PageSequence, AnExitPageThatStartsWithShowSubPageHandsOverToThatPage)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& exitPage = rig.addPage("ExitPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    // The start action turns the exit into a hand-over: the sub page comes up, the main page stays
    // and the session goes on, although the visitor asked to close.
    TPlayerRig::settingsOf(exitPage).StartAction = "Show SubPage";
    TPlayerRig::settingsOf(exitPage).Files = "SubPage0";
    rig.show(main);
    main.close();
    EXPECT_TRUE(sub.isVisible());
    EXPECT_FALSE(exitPage.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(rig.session.hasEnded());
}

TEST(PageSequence, ExitWithItsCloseFlagOnASubPageEndsThePlayerThroughTheExitProcedure)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    TMButton& toSub = addButton(main, "Normal", "Show SubPage", "SubPage0");
    TMButton& quit = addButton(sub, "Normal", "Exit");
    // The action and the close flag act together: the sub page has to go and the session has to
    // end from one click.
    quit.click.Close = true;
    rig.show(main);
    click(toSub);
    click(quit);
    EXPECT_FALSE(sub.isVisible());
    EXPECT_TRUE(rig.session.hasEnded());
}

TEST(PageSequence, SplashWithClickContinueClosesOnAnyKey)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& splash = rig.addPage("SplashPage");
    TPlayerRig::settingsOf(splash).ClickContinue = true;
    TMButton& button = addButton(splash, "Normal");
    // The key goes to a button on the page, not to the page itself, so the page has to notice keys
    // meant for its objects. X does not press a button, so the button cannot be what closes the
    // page.
    rig.whenShown("SplashPage", [&](TAutoRunForm&) { QTest::keyClick(&button, Qt::Key_X); });
    rig.show(main);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST(PageSequence, InPreviewModeAnyKeyClosesThePage)
{
    // The argument turns preview mode on. The page has no ClickContinue, so only that mode can
    // make the key close it.
    TPlayerRig rig(true);
    TAutoRunForm& page = rig.addPage("SubPage0");
    rig.show(page);
    QTest::keyClick(&page, Qt::Key_A);
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(rig.session.hasEnded());
}

} // namespace

namespace {

TEST(ShowProcessing, PreparesClipsAndPointersOfTheObjects)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    const QString clipFile = rig.baseFile("intro.avi");
    auto* present = new TMAvi(&main);
    // The case differs from intro.avi on disc, and the clip must still be given the real name of
    // the file.
    present->Files = "\\INTRO.avi";
    auto* missing = new TMAvi(&main);
    missing->Files = "\\gone.avi";
    // A leftover from before: showing the page must clear it, or the clip would keep pointing to a
    // file its settings no longer name.
    missing->FileName = "/old/clip.avi";
    auto* clickable = new TMLabel(&main);
    clickable->click.ClickAction = "Show Message";
    auto* plain = new TMLabel(&main);
    rig.show(main);
    EXPECT_EQ(present->FileName, clipFile);
    EXPECT_TRUE(present->Active);
    EXPECT_TRUE(missing->FileName.isEmpty());
    EXPECT_FALSE(missing->Active);
    // A clip gets the hand even without a click action of its own, while a label gets it only when
    // it has one.
    EXPECT_EQ(present->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(clickable->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(plain->cursor().shape(), Qt::ArrowCursor);
}

} // namespace

namespace {

TEST(PageSequence, TheScreenBackgroundStaysMaximisedBehindTheOtherPages)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& screen = rig.addPage("ScreenPage");
    rig.addPage("AgreementPage");
    bool screenBehindAgreement = false;
    rig.whenShown("AgreementPage", [&](TAutoRunForm& page) {
        screenBehindAgreement = screen.isVisible();
        // Does what pressing Ok would: Accepted has to be set before the close, since closing
        // without it ends the player and the main page would not show.
        page.Accepted = true;
        page.close();
    });
    rig.show(main);
    EXPECT_TRUE(screenBehindAgreement);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.isMaximized());
    // The page covers the whole screen, including any part the desktop keeps for its own bars.
    EXPECT_EQ(screen.geometry(), screen.screen()->geometry());
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(main.isVisible());
}

TEST(PageSequence, ABackgroundClickClosesOnlyAPageThatContinuesOnClick)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& splash = rig.addPage("SplashPage");
    TPlayerRig::settingsOf(splash).ClickContinue = true;
    // Clicks the page's canvas near its corner. These pages have no objects on them, so the click
    // reaches the background itself.
    auto clickBackground = [](TAutoRunForm& page) {
        QWidget* canvas = page.findChild<QWidget*>("ImageDesign");
        ASSERT_TRUE(canvas);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    };
    rig.whenShown("SplashPage", clickBackground);
    rig.show(main);
    EXPECT_FALSE(splash.isVisible());
    // The main page does not have ClickContinue, so the same click must neither close it nor set
    // off the exit procedure.
    clickBackground(main);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(rig.session.hasEnded());
}

// The page's close flag is stored as text; the player takes it as the
// designer's action editor does: only the exact "True" closes the page.
TEST(PageSequence, OnlyTheExactTrueInClosebClosesThePageAfterItsStartAction)
{
    for (const auto& [closeb, closes] : closeFlagTexts) {
        SCOPED_TRACE(closeb);
        // A new rig for each text, because the recorded shell calls and the state of the pages
        // must start empty or the wait below would end too early.
        TPlayerRig rig;
        TAutoRunForm& main = rig.addPage("MainPage");
        TAutoRunForm& sub = rig.addPage("SubPage0");
        A_CForm& settings = TPlayerRig::settingsOf(sub);
        // An action that leaves a trace in the rig's shell, so the test can tell when it has run.
        settings.StartAction = "Visit Website";
        settings.Files = "http://example.com/";
        settings.Closeb = closeb;
        TMButton& toSub = addButton(main, "Normal", "Show SubPage", "SubPage0");
        rig.show(main);
        click(toSub);
        // The start action does not run within the click, because a page comes on screen first.
        // The close flag can be judged only once the call has been recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.shell.calls.empty(); }))
            << "the start action never ran";
        EXPECT_EQ(sub.isVisible(), !closes);
        // A page closed by its flag counts as accepted; one that stays open does not.
        EXPECT_EQ(sub.Accepted, closes);
    }
}

} // namespace
