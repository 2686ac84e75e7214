// A page readies its slide shows and media players as it shows, and stops
// what plays when it closes.
#include "player_rig.h"

#include "controls/media_button_bar.h"
#include "objects/avi_object.h"
#include "objects/media_player_object.h"
#include "objects/slide_show_object.h"
#include "services/media_panel_player.h"
#include "services/media_plugin.h"
#include "services/media_plugin_backend.h"
#include "services/refusal_notice.h"
#include "support/held_media_backend.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using State = TMediaPanelPlayer::State;

// The suffix of the path picks the image format. A failed save is reported as a failure but leaves
// only this helper, so the calling test carries on.
void writePicture(const QString& path, QColor colour)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
}

TEST(PageMedia, ASlideShowFindsItsFolderUnderTheBaseFolderAndPlays)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    QDir(rig.baseFolder.path()).mkpath("Pics");
    writePicture(rig.baseFolder.filePath("Pics/a.png"), Qt::red);
    writePicture(rig.baseFolder.filePath("Pics/b.png"), Qt::blue);
    QTemporaryDir outside;
    writePicture(outside.filePath("c.png"), Qt::green);
    // The link lies inside the folder and its target does not, so a check of the link's own path
    // would let c.png through.
    ASSERT_TRUE(QFile::link(outside.filePath("c.png"), rig.baseFolder.filePath("Pics/c.png")));
    auto* show = new TMSlideShow(&main);
    // Page paths start with a backslash and count from the base folder. Showing the page replaces
    // this one with the full path of the folder found.
    show->PicPath = QStringLiteral("\\Pics");
    show->Play = true;
    show->Interval = 20;
    auto* lost = new TMSlideShow(&main);
    lost->PicPath = QStringLiteral("\\Nowhere");
    rig.show(main);

    EXPECT_EQ(show->pictureList(), QStringList({"a.png", "b.png"}))
        << "a picture linked from outside the disc is left out";
    EXPECT_TRUE(show->isRunning());
    // Compared as folders, not as text, so that a different spelling of the same path does not
    // matter.
    EXPECT_TRUE(QDir(show->PicPath) == QDir(rig.baseFolder.filePath("Pics")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return show->currentIndex() == 1; }));
    // A folder that does not exist is dropped without a message, unlike one that leads outside the
    // disc.
    EXPECT_TRUE(lost->PicPath.isEmpty());
    EXPECT_FALSE(lost->isRunning());
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(PageMedia, MediaOutsideTheDiscIsNotUsedAndTheVisitorIsTold)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    QTemporaryDir outside;
    writePicture(outside.filePath("a.png"), Qt::red);
    QFile::copy(QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi"), outside.filePath("clip.avi"));
    // The folder itself is the link here, so each path below looks local until the link is
    // followed.
    ASSERT_TRUE(QFile::link(outside.path(), rig.baseFolder.filePath("away")));
    auto* show = new TMSlideShow(&main);
    show->PicPath = QStringLiteral("\\away");
    show->Play = true;
    auto* player = new TMMediaPlayer(&main);
    player->Files = QStringLiteral("\\away\\clip.avi");
    player->AutoPlay = true;
    auto* clip = new TMAvi(&main);
    // The different case still has to lead to the folder "away". If it did not, the clip would
    // count as missing and no notice would come.
    clip->Files = QStringLiteral("\\AWAY\\clip.avi");
    rig.show(main);

    EXPECT_TRUE(show->pictureList().isEmpty());
    EXPECT_FALSE(show->isRunning());
    EXPECT_TRUE(player->FileName.isEmpty());
    EXPECT_FALSE(player->mediaPlayer().isOpen());
    EXPECT_FALSE(clip->Active);
    QStringList told;
    for (const auto& shown : rig.messages.shown)
        told.append(shown.text);
    // Each object gets its own notice, although all three point into the same folder, and the
    // notice repeats the path as the page spells it, capitals included.
    EXPECT_EQ(told, QStringList({outsideDiscNotice("\\away"), outsideDiscNotice("\\away\\clip.avi"),
                                 outsideDiscNotice("\\AWAY\\clip.avi")}));
}

TEST(PageMedia, AMediaPlayerPlaysAtOnceAndPausesWhenThePageCloses)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage", "Sub");
    QDir(rig.baseFolder.path()).mkpath("Media");
    QFile::copy(QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi"),
                rig.baseFolder.filePath("Media/clip.avi"));
    auto* player = new TMMediaPlayer(&sub);
    player->Files = QStringLiteral("\\Media\\clip.avi");
    player->AutoPlay = true;
    player->AutoRewind = true; // the clip is short
    // A second player on the same page whose file is absent: AutoPlay must not start it, and the
    // first player must not be held up by it.
    auto* missing = new TMMediaPlayer(&sub);
    missing->Files = QStringLiteral("\\Media\\none.avi");
    missing->AutoPlay = true;
    rig.show(main);
    rig.show(sub);

    const auto playing = [&] {
        return player->mediaPlayer().state() == TMediaPanelPlayer::State::Playing;
    };
    // Playing is not reached at once when the page shows, so the events have to run until the
    // backend gets there.
    EXPECT_TRUE(QTest::qWaitFor(playing));
    // The panel takes its playing state from its position timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->MPlaying; }));
    EXPECT_FALSE(missing->MPlaying);
    EXPECT_FALSE(missing->mediaPlayer().isOpen());

    sub.close();
    // Closing the page pauses the player rather than closing its file, and has done so by the time
    // close() returns.
    EXPECT_EQ(player->mediaPlayer().state(), TMediaPanelPlayer::State::Paused);
    // Closing it once more must not resume the paused player.
    rig.show(sub);
    ASSERT_TRUE(QTest::qWaitFor(playing)) << "showing the page again opens the file again";
    // Paused by hand, so that the close below meets a player that is not playing.
    player->pause();
    EXPECT_EQ(player->mediaPlayer().state(), TMediaPanelPlayer::State::Paused);
    sub.close();
    EXPECT_EQ(player->mediaPlayer().state(), TMediaPanelPlayer::State::Paused);
}

// Bytes that no media backend can make sense of.
QByteArray noise()
{
    QByteArray bytes(5000, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// Media players with AutoPlay on `page`, one for each of `files` (written
// into the base folder with `content`).
std::vector<TMMediaPlayer*> addPlayers(TPlayerRig& rig, TAutoRunForm& page,
                                       const QStringList& files, const QByteArray& content)
{
    std::vector<TMMediaPlayer*> players;
    for (const QString& file : files) {
        // The file has to exist before the page is shown, because a player whose file is absent is
        // switched off.
        rig.baseFile(file, content);
        // The page owns the player, so the pointers returned are good only as long as the page.
        auto* player = new TMMediaPlayer(&page);
        player->Files = u'\\' + file;
        player->AutoPlay = true;
        players.push_back(player);
    }
    return players;
}

// True for a player that is playing, with Pause and Stop enabled, and also for one still waiting
// for the backend's answer. An enabled bar without a single enabled button does not count.
bool offersToPlay(const TMMediaPlayer& player)
{
    return player.bar()->isEnabled() && player.bar()->enabledButtons() != TMediaButtonBar::Buttons();
}

// The state a missing file leaves a player in.
void expectUnableToPlay(const TMMediaPlayer& player)
{
    EXPECT_FALSE(player.mediaPlayer().isOpen());
    EXPECT_FALSE(player.bar()->isEnabled());
    EXPECT_EQ(player.bar()->enabledButtons(), TMediaButtonBar::Buttons());
    // isHidden() asks about the slider itself. A test for not being visible would also pass if the
    // page around it were off screen.
    EXPECT_TRUE(player.bar()->positionBar()->isHidden());
    EXPECT_FALSE(player.positionTimer().isActive());
    EXPECT_FALSE(player.MPlaying);
}

TEST(PageMedia, APageShowsWithoutWaitingForItsPlayersAndTheyFollowTheAnswersAsTheyCome)
{
    // Declared before the rig so that it is destroyed after it: the players on the rig's pages are
    // gone before the backend they opened their files with.
    THeldMediaBackend backend;
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    const std::vector<TMMediaPlayer*> players =
        addPlayers(rig, main, {"a.avi", "b.avi", "c.avi"}, "not yet known");
    rig.show(main);

    ASSERT_TRUE(main.isVisible());
    // One answer is owed for each player, and the page is on screen all the same, so showing it
    // cannot have waited for them.
    EXPECT_EQ(backend.owedAnswers(), 3);
    for (const TMMediaPlayer* player : players) {
        // Open means only that the file was handed to the backend; whether it can be played is not
        // known yet.
        EXPECT_TRUE(player->mediaPlayer().isOpen());
        EXPECT_TRUE(offersToPlay(*player)) << "a file that is there may well play";
        EXPECT_FALSE(player->positionTimer().isActive()) << "nothing plays before it can";
    }

    // Answers go out in the order of the opens, so this one belongs to players[0]. It takes effect
    // before the call returns, which is why no wait follows.
    ASSERT_TRUE(backend.answerNext(true));
    EXPECT_EQ(players[0]->mediaPlayer().state(), State::Playing) << "AutoPlay";
    EXPECT_TRUE(players[0]->positionTimer().isActive());
    EXPECT_EQ(players[0]->bar()->enabledButtons(),
              TMediaButtonBar::Pause | TMediaButtonBar::Stop);
    EXPECT_TRUE(offersToPlay(*players[1])) << "its own answer is still to come";

    ASSERT_TRUE(backend.answerNext(false));
    ASSERT_TRUE(backend.answerNext(false));
    EXPECT_FALSE(backend.answerNext(false)) << "one answer for each open";
    // The two refusals must switch off their own players only and leave the one that plays alone.
    EXPECT_TRUE(offersToPlay(*players[0]));
    for (const TMMediaPlayer* player : {players[1], players[2]}) {
        SCOPED_TRACE(player->Files.toStdString());
        expectUnableToPlay(*player);
    }
}

TEST(PageMedia, PlayersOnFilesTheBackendCannotPlayAreOffOnceItHasSaidSo)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    const std::vector<TMMediaPlayer*> players =
        addPlayers(rig, main, {"one.avi", "two.avi", "three.wav"}, noise());
    // Not the rig's show: nothing here may wait for anything.
    main.show();

    EXPECT_TRUE(main.isVisible());
    for (const TMMediaPlayer* player : players)
        EXPECT_TRUE(offersToPlay(*player)) << "the page showed before the backend answered";
    // The wait lets events run, which is how the refusals reach the players. Until then each
    // player offers to play as if its file were good.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::none_of(players.begin(), players.end(),
                            [](const TMMediaPlayer* player) { return offersToPlay(*player); });
    }));
    // Having no button to offer is only part of being off; the position bar, the timer and the
    // playing flag have to follow.
    for (const TMMediaPlayer* player : players) {
        SCOPED_TRACE(player->Files.toStdString());
        expectUnableToPlay(*player);
    }
}

// Notes what had happened when a window was first exposed, which is when
// it draws its first frame.
class FirstFrameWitness : public QObject {
public:
    // The window must already exist, so a witness can be made only after the page's show(). Qt
    // takes the filter off by itself when the witness is destroyed.
    FirstFrameWitness(QWindow& window, std::function<QString()> whatHappened)
        : m_whatHappened(std::move(whatHappened))
    {
        window.installEventFilter(this);
    }

    QString seen; // null until the window was exposed

protected:
    // A filter sees the event before the window does, so the note is taken before the first frame
    // is drawn. The event is then passed on, or the window would not draw.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first exposure counts. The callback must return a string that is not null, or a
        // later exposure would overwrite the note.
        if (event->type() == QEvent::Expose && seen.isNull())
            seen = m_whatHappened();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QString()> m_whatHappened;
};

TEST(PageMedia, APageIsOnScreenBeforeItsMediaAndItsStartActionRun)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TPlayerRig::settingsOf(main).StartAction = "Play Sound";
    TPlayerRig::settingsOf(main).Files = "\\start.wav";
    const QString sound = rig.baseFile("start.wav");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi"),
                            rig.baseFolder.filePath("clip.avi")));
    auto* player = new TMMediaPlayer(&main);
    player->Files = QStringLiteral("\\clip.avi");
    // Reads both states at the moment of the call. The bool is printed as a number, so before
    // anything has run the text is "sounds 0, player open 0".
    const auto whatRan = [&] {
        return QStringLiteral("sounds %1, player open %2")
            .arg(rig.devices.created())
            .arg(player->mediaPlayer().isOpen());
    };
    main.show();
    // show() creates the native window. Its exposure is handled only when events run, so a witness
    // installed now is still in time.
    ASSERT_NE(main.windowHandle(), nullptr);
    FirstFrameWitness witness(*main.windowHandle(), whatRan);

    // Both have to happen in the end; otherwise the zeros noted at the first frame would prove
    // nothing about the order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return whatRan() == "sounds 1, player open 1"; }))
        << whatRan().toStdString();
    EXPECT_EQ(witness.seen, "sounds 0, player open 0");
    EXPECT_EQ(rig.devices.log(), QStringList({"1 open " + sound, "1 play"}));
}

// Installs the media plugin's backend, not yet loaded, for the scope.
class FreshMediaPlugin {
public:
    // Members are initialised in the order they are declared, so the new backend is complete
    // before the previous one is remembered and the new one installed.
    FreshMediaPlugin()
        : m_before(mediaBackend())
    {
        installMediaBackend(&backend);
    }
    // This body runs before the members are destroyed, so the previous backend is back in place
    // before the one installed here goes away.
    ~FreshMediaPlugin() { installMediaBackend(&m_before); }
    // A copy would put the previous backend back when it is destroyed, while the original is still
    // meant to be in force.
    FreshMediaPlugin(const FreshMediaPlugin&) = delete;
    FreshMediaPlugin& operator=(const FreshMediaPlugin&) = delete;

    TMediaPluginBackend backend{mediaPluginPath(QStringLiteral(QUILL_BIN_DIR))};

private:
    TMediaBackend& m_before;
};

TEST(PageMedia, MediaIsLoadedOnlyOnceAPageHasSomethingToPlay)
{
    // Comes before the rig, so that the pages and their players are destroyed while this backend
    // is still installed.
    const FreshMediaPlugin plugin;
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    new TMMediaPlayer(&main); // without a file
    auto* absentPlayer = new TMMediaPlayer(&sub);
    absentPlayer->Files = QStringLiteral("\\gone.avi");
    auto* absentClip = new TMAvi(&sub);
    absentClip->Files = QStringLiteral("\\gone.avi");
    rig.show(main);
    rig.show(sub);
    sub.close();
    // A player without a file, and a player and a clip whose file is absent, must not load the
    // plugin, neither on showing the page nor on closing it.
    EXPECT_FALSE(plugin.backend.isLoaded());

    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi"),
                            rig.baseFolder.filePath("gone.avi")));
    // The files are looked up again each time the page shows, so the same objects now find
    // gone.avi and the plugin is loaded for them.
    rig.show(sub);
    EXPECT_TRUE(plugin.backend.isLoaded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return absentClip->isPlaying(); }));
    // This player has no AutoPlay, yet its file is opened as the page shows.
    EXPECT_TRUE(absentPlayer->mediaPlayer().isOpen());
}

} // namespace
