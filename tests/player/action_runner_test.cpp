// What each action does for the page that runs it.
#include "player_rig.h"

#include "controls/media_operations.h"
#include "objects/button_object.h"
#include "objects/label_object.h"
#include "objects/media_player_object.h"
#include "player/action_runner.h"
#include "player/browser_commands.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString FileError = QStringLiteral("This appointed file not fond.");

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
        : main(rig.addPage("MainPage"))
        , sub(rig.addPage("SubPage0"))
    {
        rig.windows.front()->setWindowTitle("Our Disc");
    }

    void run(TAutoRunForm& page, TActionRequest request)
    {
        if (!request.soundPlayer)
            request.soundPlayer = &page.clickSoundPlayer;
        runAction(page, request);
    }

    TPlayerRig rig;
    TAutoRunForm& main;
    TAutoRunForm& sub;
};

TEST_F(ActionRunner, OpenFileStartsAnExistingFileWithItsParameterAndHonoursTheCloseFlag)
{
    const QString setup = rig.baseFile("Setup.exe");
    rig.show(sub);
    run(sub, clickOf("openfile", "\\setup.EXE", true, "/quiet \"C:\\a b\""));
    ASSERT_EQ(rig.shell.calls.size(), 1u);
    EXPECT_EQ(rig.shell.calls[0],
              (TRecordingShellService::Call{"open", setup, "/quiet \"C:\\a b\""}));
    EXPECT_FALSE(sub.isVisible());
    EXPECT_TRUE(sub.Accepted);
}

TEST_F(ActionRunner, OpenFileOfAMissingNameOpensTheFolderOrTellsTheFileIsMissing)
{
    QDir(rig.baseFolder.path()).mkdir("Docs");
    rig.show(sub);
    run(sub, clickOf("Open File", "\\Docs", true, "ignored"));
    ASSERT_EQ(rig.shell.calls.size(), 1u);
    EXPECT_EQ(rig.shell.calls[0].target, rig.baseFolder.path() + "/Docs");
    EXPECT_EQ(rig.shell.calls[0].parameters, "");
    EXPECT_TRUE(sub.isVisible()) << "opening a folder does not close the page";

    run(sub, clickOf("Open File", "\\missing.pdf", true));
    EXPECT_EQ(rig.shell.calls.size(), 1u);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, FileError);
    EXPECT_EQ(rig.messages.shown[0].caption, "ERROR");
    EXPECT_EQ(rig.messages.shown[0].icon, TMessageIcon::Error);
    EXPECT_TRUE(sub.isVisible()) << "a missing file leaves the page as it is";
}

TEST_F(ActionRunner, AddressesAndFoldersGoToTheShellAsTheActionsSay)
{
    QDir(rig.baseFolder.path()).mkdir("Media");
    const QString manual = rig.baseFile("Manual.txt");
    struct Case {
        const char* action;
        const char* target;
        TRecordingShellService::Call expected;
    } cases[] = {
        {"Visit Website", "www.example.com/a?b=1", {"open", "www.example.com/a?b=1", ""}},
        {"OPENURL", "https://example.com", {"open", "https://example.com", ""}},
        {"Send Email", "info@example.com", {"open", "mailto:info@example.com", ""}},
        {"BrowseCd", "\\media", {"open", rig.baseFolder.path() + "/Media", ""}},
        {"Print File", "\\manual.txt", {"print", manual, ""}},
        {"printfile", "\\Manual.txt", {"print", manual, ""}},
    };
    for (const Case& c : cases) {
        rig.shell.calls.clear();
        run(main, clickOf(c.action, c.target));
        ASSERT_EQ(rig.shell.calls.size(), 1u) << c.action;
        EXPECT_EQ(rig.shell.calls[0], c.expected) << c.action;
    }
    run(main, clickOf("Print File", "\\none.txt"));
    EXPECT_EQ(rig.messages.shown.back().text, FileError);
}

TEST_F(ActionRunner, ShowMessageUsesTheMainPageCaptionAndTheInformationIcon)
{
    rig.show(sub);
    run(sub, clickOf("Show Message", "Insert disc 2", true));
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, "Insert disc 2");
    EXPECT_EQ(rig.messages.shown[0].caption, "Our Disc");
    EXPECT_EQ(rig.messages.shown[0].icon, TMessageIcon::Information);
    EXPECT_FALSE(sub.isVisible());
}

TEST_F(ActionRunner, PlaySoundClickedTwiceStartsThenStopsTheSound)
{
    const QString tune = rig.baseFile("tune.wav");
    run(main, clickOf("Play Sound", "\\tune.wav"));
    EXPECT_TRUE(main.clickSoundPlayer.isPlaying());
    run(main, clickOf("PlaySound", "\\tune.wav"));
    EXPECT_FALSE(main.clickSoundPlayer.isPlaying());
    EXPECT_EQ(rig.devices.log(), QStringList({"1 open " + tune, "1 play", "1 stop", "1 close"}));

    run(main, clickOf("Play Sound", "\\gone.wav"));
    EXPECT_EQ(rig.messages.shown.back().text, FileError);
}

TEST_F(ActionRunner, StopAllSoundStopsTheHiddenPlayersOfEveryPage)
{
    const QString tune = rig.baseFile("tune.wav");
    TActionRequest start = clickOf("Play Sound", "\\tune.wav");
    start.soundPlayer = &sub.startSoundPlayer;
    run(sub, start);
    run(main, clickOf("Play Sound", "\\tune.wav"));
    ASSERT_TRUE(sub.startSoundPlayer.isPlaying());
    run(main, clickOf("StopAll Sound"));
    EXPECT_FALSE(sub.startSoundPlayer.isPlaying());
    EXPECT_FALSE(main.clickSoundPlayer.isPlaying());
}

TEST_F(ActionRunner, AButtonRoleOtherThanNormalRunsInsteadOfTheAction)
{
    rig.baseFile("setup.exe");
    rig.show(sub);
    TActionRequest request = clickOf("Open File", "\\setup.exe");
    request.role = "Ok";
    run(sub, request);
    EXPECT_TRUE(rig.shell.calls.empty());
    EXPECT_TRUE(sub.Accepted);
    EXPECT_FALSE(sub.isVisible());
}

TEST_F(ActionRunner, UnknownNamesAndNoneDoNothing)
{
    rig.show(main);
    for (const char* name : {"None", "Launch Rocket", ""})
        run(main, clickOf(name, "\\x"));
    EXPECT_TRUE(rig.shell.calls.empty());
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_TRUE(main.isVisible());
}

// A media player that tells which operations reached it.
class TRecordingMediaPlayer : public TMMediaPlayer {
public:
    using TMMediaPlayer::TMMediaPlayer;
    void runMediaOperation(TMediaOperation operation) override { received.push_back(operation); }
    std::vector<TMediaOperation> received;
};

TEST_F(ActionRunner, MediaActionsReachTheMediaObjectsOfThePageByCommentName)
{
    rig.baseFile("clip.avi");
    auto* named = new TRecordingMediaPlayer(&main);
    named->CommentName = "Movie";
    named->Files = "\\clip.avi";
    auto* fileless = new TRecordingMediaPlayer(&main);
    fileless->CommentName = "movie";
    auto* other = new TRecordingMediaPlayer(&main);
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
        run(main, clickOf(name, "MOVIE"));
        expected.push_back(operation);
    }
    EXPECT_EQ(named->received, expected);
    EXPECT_TRUE(fileless->received.empty()) << "a player without its file takes no part";
    EXPECT_TRUE(other->received.empty());
}

TEST(PreviewMode, EveryActionButNoneOnlyTellsThatActionsAreOff)
{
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
        request.soundPlayer = &page.clickSoundPlayer;
        runAction(page, request);
    }
    ASSERT_EQ(rig.messages.shown.size(), static_cast<size_t>(names.size() - 1));
    for (const auto& shown : rig.messages.shown) {
        EXPECT_EQ(shown.text, "The Start Action or Click Action  is disabled at design time!");
        EXPECT_EQ(shown.caption, "Information");
        EXPECT_EQ(shown.icon, TMessageIcon::Information);
    }
    EXPECT_TRUE(rig.shell.calls.empty());
    EXPECT_FALSE(rig.session.hasEnded());
}

TEST_F(ActionRunner, BrowserCommandsRunAsClicksAndReturnToThePage)
{
    rig.baseFile("readme.txt");
    QDir(rig.baseFolder.path()).mkpath("Docs/Guide");
    const QString guide = rig.baseFile("Docs/Guide/intro.pdf");
    EXPECT_EQ(handleBrowserNavigation(main, "C:\\disc\\ORDER_SHOWMESSAGE=Hello", true),
              TBrowserNavigation::StopAndReturn);
    EXPECT_EQ(rig.messages.shown.back().text, "Hello");
    EXPECT_EQ(handleBrowserNavigation(main, "order_openfile=/Docs/Guide/intro.pdf", true),
              TBrowserNavigation::StopAndReturn);
    ASSERT_EQ(rig.shell.calls.size(), 1u);
    EXPECT_EQ(rig.shell.calls[0].target, guide);
    // A web address keeps its slashes.
    EXPECT_EQ(handleBrowserNavigation(main, "C:\\disc\\ORDER_VISITWEBSITE=http://example.com/a",
                                      true),
              TBrowserNavigation::StopAndReturn);
    ASSERT_EQ(rig.shell.calls.size(), 2u);
    EXPECT_EQ(rig.shell.calls[1].target, "http://example.com/a");
    EXPECT_EQ(handleBrowserNavigation(main, "ORDER_NONE", true), TBrowserNavigation::Stop);
    EXPECT_EQ(handleBrowserNavigation(main, "ORDER_UNHEARD=1", true),
              TBrowserNavigation::StopAndReturn);
    EXPECT_EQ(handleBrowserNavigation(main, "https://example.com/news.htm", true),
              TBrowserNavigation::Proceed);
}

TEST_F(ActionRunner, BrowserCommandsCannotLeaveTheDiscOrComeFromTheWeb)
{
    rig.baseFile("readme.txt");
    for (const char* target : {"ORDER_OPENFILE=/../../etc/passwd", "ORDER_PRINTFILE=/a/../../x",
                               "ORDER_BROWSECDFOLDER=/.."})
        EXPECT_EQ(handleBrowserNavigation(main, target, true), TBrowserNavigation::StopAndReturn)
            << target;
    EXPECT_EQ(handleBrowserNavigation(main, "ORDER_OPENFILE=/readme.txt", false),
              TBrowserNavigation::Stop);
    EXPECT_TRUE(rig.shell.calls.empty());
    EXPECT_TRUE(rig.messages.shown.empty());
}

} // namespace
