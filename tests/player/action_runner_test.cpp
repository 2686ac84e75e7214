// What each action does for the page that runs it.
#include "player_rig.h"

#include "controls/media_operations.h"
#include "objects/button_object.h"
#include "objects/label_object.h"
#include "objects/media_player_object.h"
#include "player/action_runner.h"
#include "player/browser_commands.h"
#include "services/refusal_notice.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compared character for character with the message the runner shows, so both have to change
// together.
const QString FileError = QStringLiteral("This appointed file not fond.");

// Leaves the role and the sound player as TActionRequest sets them; the fixture's run() supplies
// the player when a test has not chosen one.
TActionRequest clickOf(const QString& action, const QString& target = {}, bool closeFlag = false,
                       const QString& parameter = {})
{
    TActionRequest request;
    request.action = action;
    request.target = target;
    request.closeFlag = closeFlag;
    request.parameter = parameter;
    return request;
}

class ActionRunner : public ::testing::Test {
protected:
    ActionRunner()
        : m_main(m_rig.addPage("MainPage"))
        , m_sub(m_rig.addPage("SubPage0"))
    {
        // The main page was added first, so the front window is its own. Show Message takes its
        // caption from this title.
        m_rig.windows.front()->setWindowTitle("Our Disc");
    }

    // The request is taken by value, so the page's click player can be filled in without changing
    // the caller's copy. A player that the test set itself is kept.
    void run(TAutoRunForm& page, TActionRequest request)
    {
        if (!request.soundPlayer)
            request.soundPlayer = &page.clickSoundPlayer;
        runAction(page, request);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& shown : m_rig.messages.shown)
            texts.append(shown.text);
        return texts;
    }

    // Has to stay ahead of the two references: members are initialised in the order of
    // declaration, and both pages come from the rig.
    TPlayerRig m_rig;
    TAutoRunForm& m_main;
    TAutoRunForm& m_sub;
};

TEST_F(ActionRunner, OpenFileStartsAnExistingFileWithItsParameterAndHonoursTheCloseFlag)
{
    const QString setup = m_rig.baseFile("Setup.exe");
    m_rig.show(m_sub);
    // The action is written without its space and in lower case, and the target in other letter
    // case than the file. The recorded call must still hold the file's real name and the parameter
    // with its quotes untouched.
    run(m_sub, clickOf("openfile", "\\setup.EXE", true, "/quiet \"C:\\a b\""));
    ASSERT_EQ(m_rig.shell.calls.size(), 1u);
    EXPECT_EQ(m_rig.shell.calls[0],
              (TRecordingShellService::Call{"open", setup, "/quiet \"C:\\a b\""}));
    EXPECT_FALSE(m_sub.isVisible());
    EXPECT_TRUE(m_sub.Accepted);
}

TEST_F(ActionRunner, OpenFileOfAMissingNameOpensTheFolderOrTellsTheFileIsMissing)
{
    QDir(m_rig.baseFolder.path()).mkdir("Docs");
    m_rig.show(m_sub);
    // Docs is no file, so the action falls back to opening it as a folder. The parameter is
    // dropped and the close flag has no effect on this way.
    run(m_sub, clickOf("Open File", "\\Docs", true, "ignored"));
    ASSERT_EQ(m_rig.shell.calls.size(), 1u);
    EXPECT_EQ(m_rig.shell.calls[0].target, m_rig.baseFolder.path() + "/Docs");
    EXPECT_EQ(m_rig.shell.calls[0].parameters, "");
    EXPECT_TRUE(m_sub.isVisible()) << "opening a folder does not close the page";

    run(m_sub, clickOf("Open File", "\\missing.pdf", true));
    // The one call is still that of the folder above; the missing file added none.
    EXPECT_EQ(m_rig.shell.calls.size(), 1u);
    ASSERT_EQ(m_rig.messages.shown.size(), 1u);
    EXPECT_EQ(m_rig.messages.shown[0].text, FileError);
    EXPECT_EQ(m_rig.messages.shown[0].caption, "ERROR");
    EXPECT_EQ(m_rig.messages.shown[0].icon, TMessageIcon::Error);
    EXPECT_TRUE(m_sub.isVisible()) << "a missing file leaves the page as it is";
}

TEST_F(ActionRunner, AddressesAndFoldersGoToTheShellAsTheActionsSay)
{
    QDir(m_rig.baseFolder.path()).mkdir("Media");
    const QString manual = m_rig.baseFile("Manual.txt");
    struct Case {
        const char* action;
        const char* target;
        TRecordingShellService::Call expected;
    } cases[] = {
        {"Visit Website",
         "www.example.com/a?b=1",
         {"openAddress", "http://www.example.com/a?b=1", ""}},
        {"OPENURL", "https://example.com", {"openAddress", "https://example.com", ""}},
        {"Send Email", "info@example.com", {"openAddress", "mailto:info@example.com", ""}},
        {"BrowseCd", "\\media", {"open", m_rig.baseFolder.path() + "/Media", ""}},
        {"Print File", "\\manual.txt", {"print", manual, ""}},
        {"printfile", "\\Manual.txt", {"print", manual, ""}},
    };
    for (const Case& c : cases) {
        // Emptying the record lets the checks below look at this row's call alone.
        m_rig.shell.calls.clear();
        run(m_main, clickOf(c.action, c.target));
        ASSERT_EQ(m_rig.shell.calls.size(), 1u) << c.action;
        EXPECT_EQ(m_rig.shell.calls[0], c.expected) << c.action;
    }
    run(m_main, clickOf("Print File", "\\none.txt"));
    EXPECT_EQ(m_rig.messages.shown.back().text, FileError);
}

TEST_F(ActionRunner, ShowMessageUsesTheMainPageCaptionAndTheInformationIcon)
{
    m_rig.show(m_sub);
    // The sub page runs the action, yet the caption checked below is the main page's window title.
    // The close flag takes effect here, as showing a message counts as success.
    run(m_sub, clickOf("Show Message", "Insert disc 2", true));
    ASSERT_EQ(m_rig.messages.shown.size(), 1u);
    EXPECT_EQ(m_rig.messages.shown[0].text, "Insert disc 2");
    EXPECT_EQ(m_rig.messages.shown[0].caption, "Our Disc");
    EXPECT_EQ(m_rig.messages.shown[0].icon, TMessageIcon::Information);
    EXPECT_FALSE(m_sub.isVisible());
}

TEST_F(ActionRunner, PlaySoundClickedTwiceStartsThenStopsTheSound)
{
    const QString tune = m_rig.baseFile("tune.wav");
    run(m_main, clickOf("Play Sound", "\\tune.wav"));
    EXPECT_TRUE(m_main.clickSoundPlayer.isPlaying());
    // The same file on the same player, while it is playing, means stop. The action name without
    // its space must count as the same action.
    run(m_main, clickOf("PlaySound", "\\tune.wav"));
    EXPECT_FALSE(m_main.clickSoundPlayer.isPlaying());
    // A single open in the log shows that the second click ended the first playback and did not
    // load the file again.
    EXPECT_EQ(m_rig.devices.log(), QStringList({"1 open " + tune, "1 play", "1 stop", "1 close"}));

    run(m_main, clickOf("Play Sound", "\\gone.wav"));
    EXPECT_EQ(m_rig.messages.shown.back().text, FileError);
}

TEST_F(ActionRunner, StopAllSoundStopsTheHiddenPlayersOfEveryPage)
{
    const QString tune = m_rig.baseFile("tune.wav");
    TActionRequest start = clickOf("Play Sound", "\\tune.wav");
    // Chosen by hand because run() would fill in the click player. That leaves sounds playing on
    // two pages and in both kinds of hidden player before the stop comes from the main page.
    start.soundPlayer = &m_sub.startSoundPlayer;
    run(m_sub, start);
    run(m_main, clickOf("Play Sound", "\\tune.wav"));
    ASSERT_TRUE(m_sub.startSoundPlayer.isPlaying());
    run(m_main, clickOf("StopAll Sound"));
    EXPECT_FALSE(m_sub.startSoundPlayer.isPlaying());
    EXPECT_FALSE(m_main.clickSoundPlayer.isPlaying());
}

TEST_F(ActionRunner, AButtonRoleOtherThanNormalRunsInsteadOfTheAction)
{
    m_rig.baseFile("setup.exe");
    m_rig.show(m_sub);
    // The file exists, so the action could have run. The empty shell record therefore shows that
    // the role took its place.
    TActionRequest request = clickOf("Open File", "\\setup.exe");
    request.role = "Ok";
    run(m_sub, request);
    EXPECT_TRUE(m_rig.shell.calls.empty());
    EXPECT_TRUE(m_sub.Accepted);
    EXPECT_FALSE(m_sub.isVisible());
}

TEST_F(ActionRunner, UnknownNamesAndNoneDoNothing)
{
    m_rig.show(m_main);
    // An unknown name is passed over in silence like None: no message, no shell call, and the page
    // stays open.
    for (const char* name : {"None", "Launch Rocket", ""})
        run(m_main, clickOf(name, "\\x"));
    EXPECT_TRUE(m_rig.shell.calls.empty());
    EXPECT_TRUE(m_rig.messages.shown.empty());
    EXPECT_TRUE(m_main.isVisible());
}

// A media player that tells which operations reached it.
class TRecordingMediaPlayer : public TMMediaPlayer {
public:
    using TMMediaPlayer::TMMediaPlayer;
    // Does not call the base class, so no media is opened or played and the list keeps the
    // operations in the order they came.
    void runMediaOperation(TMediaOperation operation) override { received.push_back(operation); }
    std::vector<TMediaOperation> received;
};

TEST_F(ActionRunner, MediaActionsReachTheMediaObjectsOfThePageByCommentName)
{
    m_rig.baseFile("clip.avi");
    // The three players differ in one respect each: this one has the name and a file, the second
    // has the name but no file, and the third has a file but another name. The names Movie, movie
    // and the target MOVIE also show that letter case is ignored.
    auto* named = new TRecordingMediaPlayer(&m_main);
    named->CommentName = "Movie";
    named->Files = "\\clip.avi";
    auto* fileless = new TRecordingMediaPlayer(&m_main);
    fileless->CommentName = "movie";
    auto* other = new TRecordingMediaPlayer(&m_main);
    other->CommentName = "Trailer";
    other->Files = "\\clip.avi";
    const std::pair<const char*, TMediaOperation> actions[] = {
        {"Play", TMediaOperation::Play},          {"Stop", TMediaOperation::Stop},
        {"Pause", TMediaOperation::Pause},        {"Previous", TMediaOperation::Previous},
        {"Next", TMediaOperation::Next},          {"First/Back", TMediaOperation::FirstBack},
        {"Last/Step", TMediaOperation::LastStep}, {"Full Screen", TMediaOperation::FullScreen},
    };
    std::vector<TMediaOperation> expected;
    for (auto [name, operation] : actions) {
        run(m_main, clickOf(name, "MOVIE"));
        expected.push_back(operation);
    }
    // Comparing the whole lists proves that a click sent exactly one operation and that the order
    // was kept; a doubled or lost one would shift the rest.
    EXPECT_EQ(named->received, expected);
    EXPECT_TRUE(fileless->received.empty()) << "a player without its file takes no part";
    EXPECT_TRUE(other->received.empty());
}

TEST(PreviewMode, EveryActionButNoneOnlyTellsThatActionsAreOff)
{
    // The argument puts the rig in preview mode, in which actions are announced as disabled and
    // not carried out.
    TPlayerRig rig(true);
    TAutoRunForm& page = rig.addPage("MainPage");
    const QStringList names = {"Open File",     "Visit Website", "Browse Cd/Folder",
                               "Send Email",    "Print File",    "Show SubPage",
                               "Show Message",  "Play Sound",    "Stop Sound",
                               "StopAll Sound", "Play",          "Stop",
                               "Pause",         "Previous",      "Next",
                               "First/Back",    "Last/Step",     "Full Screen",
                               "Minimize",      "Exit",          "OpenFile",
                               "None"};
    for (const QString& name : names) {
        TActionRequest request = clickOf(name, "\\x", true);
        // The request goes straight to runAction, without the fixture's run(), so the player has
        // to be set here.
        request.soundPlayer = &page.clickSoundPlayer;
        runAction(page, request);
    }
    // None is the one name without a message: 22 names give 21 messages. OpenFile is listed beside
    // Open File to cover the spelling without a space.
    ASSERT_EQ(rig.messages.shown.size(), static_cast<size_t>(names.size() - 1));
    for (const auto& shown : rig.messages.shown) {
        EXPECT_EQ(shown.text, "The Start Action or Click Action  is disabled at design time!");
        EXPECT_EQ(shown.caption, "Information");
        EXPECT_EQ(shown.icon, TMessageIcon::Information);
    }
    EXPECT_TRUE(rig.shell.calls.empty());
    // Exit was among the names, so this shows that it too was held back.
    EXPECT_FALSE(rig.session.hasEnded());
}

TEST_F(ActionRunner, BrowserCommandsRunAsClicksAndReturnToThePage)
{
    m_rig.baseFile("readme.txt");
    QDir(m_rig.baseFolder.path()).mkpath("Docs/Guide");
    const QString guide = m_rig.baseFile("Docs/Guide/intro.pdf");
    // The command is found behind a folder prefix, and the text after the equals sign becomes the
    // target. StopAndReturn means the browser must not navigate and goes back to its page.
    EXPECT_EQ(handleBrowserNavigation(m_main, "C:\\disc\\ORDER_SHOWMESSAGE=Hello", true),
              TBrowserNavigation::StopAndReturn);
    EXPECT_EQ(m_rig.messages.shown.back().text, "Hello");
    // The command also works in lower case and without a folder in front, and the slashes of its
    // path lead to the same file as stored backslashes would.
    EXPECT_EQ(handleBrowserNavigation(m_main, "order_openfile=/Docs/Guide/intro.pdf", true),
              TBrowserNavigation::StopAndReturn);
    ASSERT_EQ(m_rig.shell.calls.size(), 1u);
    EXPECT_EQ(m_rig.shell.calls[0].target, guide);
    // A web address keeps its slashes.
    EXPECT_EQ(
        handleBrowserNavigation(m_main, "C:\\disc\\ORDER_VISITWEBSITE=http://example.com/a", true),
        TBrowserNavigation::StopAndReturn);
    ASSERT_EQ(m_rig.shell.calls.size(), 2u);
    EXPECT_EQ(m_rig.shell.calls[1].target, "http://example.com/a");
    // ORDER_NONE stops the navigation without a return to the page, while an unknown order is
    // stopped and does return. An ordinary address goes ahead.
    EXPECT_EQ(handleBrowserNavigation(m_main, "ORDER_NONE", true), TBrowserNavigation::Stop);
    EXPECT_EQ(handleBrowserNavigation(m_main, "ORDER_UNHEARD=1", true),
              TBrowserNavigation::StopAndReturn);
    EXPECT_EQ(handleBrowserNavigation(m_main, "https://example.com/news.htm", true),
              TBrowserNavigation::Proceed);
}

TEST_F(ActionRunner, BrowserCommandsCannotLeaveTheDiscOrComeFromTheWeb)
{
    m_rig.baseFile("readme.txt");
    // The return value is the same as for a command that succeeds, so the refusal shows only in
    // the notices and in the empty shell record below.
    for (const char* target : {"ORDER_OPENFILE=/../../etc/passwd", "ORDER_PRINTFILE=/a/../../x",
                               "ORDER_BROWSECDFOLDER=/.."})
        EXPECT_EQ(handleBrowserNavigation(m_main, target, true), TBrowserNavigation::StopAndReturn)
            << target;
    // With the last argument false, as for a page from the web, the command is stopped without
    // running, although the file exists on the disc.
    EXPECT_EQ(handleBrowserNavigation(m_main, "ORDER_OPENFILE=/readme.txt", false),
              TBrowserNavigation::Stop);
    EXPECT_TRUE(m_rig.shell.calls.empty());
    // Three notices stand for the three refused paths, and the command from the web adds none. The
    // paths are quoted with backslashes, the form they have after conversion.
    EXPECT_EQ(shownTexts(),
              QStringList({outsideDiscNotice("\\..\\..\\etc\\passwd"),
                           outsideDiscNotice("\\a\\..\\..\\x"), outsideDiscNotice("\\..")}));
}

// A folder beside the disc that stands for the rest of the computer, with a
// program in it and a link to it from the disc.
class ConfinedActions : public ActionRunner {
protected:
    // The base class has already built the rig when this runs, so the link tools can be placed in
    // its disc folder. It leads to the whole outside folder, which makes the program reachable as
    // \tools\prog.
    ConfinedActions()
    {
        QFile program(m_outside.filePath("prog"));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        program.close();
        QFile::link(m_outside.path(), m_rig.baseFolder.filePath("tools"));
    }

    QTemporaryDir m_outside;
};

TEST_F(ConfinedActions, PathsThatLeaveTheDiscAreRefusedAndTheVisitorIsTold)
{
    // Builds a stored path that climbs from the disc to the program. With both temporary folders
    // side by side it comes out as \..\name\prog, where name is the outside folder.
    const QString up = "\\" + QDir(m_rig.baseFolder.path())
                                  .relativeFilePath(m_outside.filePath("prog"))
                                  .replace('/', '\\');
    struct Case {
        const char* action;
        QString target;
    };
    // The rows leave the disc by climbing, through the link, by the link itself, in other letter
    // case, with a trailing backslash, and by climbing after the link. Between them they pass
    // through four different actions.
    const std::vector<Case> cases{
        {"Open File", up},
        {"Open File", "\\tools\\prog"},
        {"Open File", "\\tools"},
        {"Print File", "\\TOOLS\\prog"},
        {"Browse Cd/Folder", "\\tools\\"},
        {"Play Sound", "\\tools\\..\\..\\tune.wav"},
    };
    m_rig.show(m_sub);
    for (const Case& c : cases) {
        m_rig.messages.shown.clear();
        // The close flag and the parameter are set on purpose: a refused path must neither close
        // the page nor hand the parameter to the shell.
        run(m_sub, clickOf(c.action, c.target, true, "$(id) --all"));
        EXPECT_TRUE(m_rig.shell.calls.empty()) << c.action << " " << c.target.toStdString();
        ASSERT_EQ(m_rig.messages.shown.size(), 1u) << c.action << " " << c.target.toStdString();
        // The notice quotes the path as it was stored, and it differs from the message for a
        // missing file, so a refusal cannot pass for a failed lookup.
        EXPECT_EQ(m_rig.messages.shown[0].text.toStdString(),
                  outsideDiscNotice(c.target).toStdString());
        EXPECT_EQ(m_rig.messages.shown[0].caption, "ERROR");
        EXPECT_EQ(m_rig.messages.shown[0].icon, TMessageIcon::Error);
        EXPECT_TRUE(m_sub.isVisible()) << "a refused path leaves the page as it is";
    }
    EXPECT_FALSE(m_sub.clickSoundPlayer.isPlaying());
}

TEST_F(ConfinedActions, VisitWebsiteOpensOnlyWebAndMailAddresses)
{
    const QString program = m_outside.filePath("prog");
    m_rig.show(m_sub);
    // A bare path, a file address, a disc path, a scheme that is neither web nor mail, and an
    // empty target. None of them may reach the shell through this action, even where the file
    // exists.
    for (const QString& target : {program, QUrl::fromLocalFile(program).toString(),
                                  QString("\\tools\\prog"), QString("ssh://host/x"), QString()}) {
        m_rig.messages.shown.clear();
        run(m_sub, clickOf("Visit Website", target, true));
        ASSERT_EQ(shownTexts(), QStringList{notAnAddressNotice(target)}) << target.toStdString();
        EXPECT_TRUE(m_sub.isVisible());
    }
    m_rig.messages.shown.clear();
    // The same rule holds when the address comes from a link in a browser.
    EXPECT_EQ(handleBrowserNavigation(m_main, "ORDER_VISITWEBSITE=" + program, true),
              TBrowserNavigation::StopAndReturn);
    EXPECT_EQ(shownTexts(), QStringList{notAnAddressNotice(program)});
    EXPECT_TRUE(m_rig.shell.calls.empty());

    // An ftp address is accepted and passed on unchanged, and the close flag then closes the page
    // that the refusals had left open.
    run(m_sub, clickOf("Visit Website", "ftp://example.com/pub", true));
    ASSERT_EQ(m_rig.shell.calls.size(), 1u);
    EXPECT_EQ(m_rig.shell.calls[0],
              (TRecordingShellService::Call{"openAddress", "ftp://example.com/pub", ""}));
    EXPECT_FALSE(m_sub.isVisible());
}

TEST_F(ActionRunner, AFailureToOpenIsToldAndThePageStays)
{
    m_rig.baseFile("readme.txt");
    // The recording shell now reports failure. Since the file exists and the address is well
    // formed, the notices come from the failed opening and not from an earlier check.
    m_rig.shell.succeeds = false;
    m_rig.show(m_sub);
    for (const auto& [action, target] :
         std::vector<std::pair<QString, QString>>{{"Open File", "\\readme.txt"},
                                                  {"Print File", "\\readme.txt"},
                                                  {"Browse Cd/Folder", "\\"},
                                                  {"Visit Website", "https://example.com"}}) {
        m_rig.messages.shown.clear();
        run(m_sub, clickOf(action, target, true));
        // The notice names the target as stored, not the resolved path; for the folder action that
        // is a lone backslash, the disc folder itself.
        EXPECT_EQ(shownTexts(), QStringList{notOpenedNotice(target)}) << action.toStdString();
        EXPECT_TRUE(m_sub.isVisible()) << action.toStdString();
    }
}

} // namespace
