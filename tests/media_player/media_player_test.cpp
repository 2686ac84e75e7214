// The media player panel: preparation by its page, its control bar, the
// position timer, full screen, and what really reaches screen and speakers.
#include "controls/media_button_bar.h"
#include "controls/video_panel.h"
#include "media_panel_fixture.h"
#include "sink_recorder.h"
#include "support/recording_message_service.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

using Buttons = TMediaButtonBar::Buttons;

const QString ShortTone = QString::fromLatin1(TMediaFiles::ShortTone);
const QString LongTone = QString::fromLatin1(TMediaFiles::LongTone);

// The area above the control bar, or all of the panel inside its bevel.
QRect expectedVideoArea(const TMyMediaPlayer& panel, bool barShown)
{
    // contentsRect() leaves out the frame, so the expected area grows by itself when the bevel is
    // switched off.
    QRect area = panel.contentsRect();
    if (barShown)
        area.setBottom(area.bottom() - TMediaPanel::ControlBarHeight);
    return area;
}

bool isRed(const QColor& colour)
{
    // Limits instead of an exact match, because decoding a video can shift pure red (255, 0, 0) by
    // a few steps.
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

TEST_F(MediaPanelTest, PreparingOpensTheFileAndPlaysItWithAutoPlay)
{
    struct Case {
        bool autoPlay;
        Buttons enabled;
        State state;
        bool timerRuns;
    };
    // One row for each AutoPlay setting. The timer column follows the state column: the position
    // timer runs only in the row that plays.
    const Case cases[] = {
        {true, TMediaButtonBar::Pause | TMediaButtonBar::Stop, State::Playing, true},
        {false, Buttons(TMediaButtonBar::Play), State::Stopped, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.autoPlay ? "AutoPlay" : "without AutoPlay");
        TMyMediaPlayer& panel = freshPanel();
        // Before preparation the name label shows and the bar is disabled with no button enabled;
        // the checks after prepare() expect the reverse of this.
        EXPECT_FALSE(panel.captionLabel()->isHidden());
        EXPECT_FALSE(panel.bar()->isEnabled()) << "the bar waits while the name label shows";
        EXPECT_EQ(panel.bar()->enabledButtons(), Buttons());

        prepare(panel, LongTone, row.autoPlay);
        EXPECT_EQ(panel.FileName, mediaPath(LongTone));
        EXPECT_TRUE(panel.mediaPlayer().isOpen());
        EXPECT_TRUE(panel.bar()->isEnabled());
        EXPECT_EQ(panel.bar()->enabledButtons(), row.enabled);
        EXPECT_EQ(panel.mediaPlayer().state(), row.state);
        EXPECT_EQ(panel.positionTimer().isActive(), row.timerRuns);
        EXPECT_TRUE(panel.captionLabel()->isHidden());
        EXPECT_TRUE(panel.bar()->positionBar()->isVisible());
        // Preparation also sizes the position bar, which must be narrower than the panel by the
        // fixed margin.
        EXPECT_EQ(panel.bar()->positionBar()->width(),
                  panel.width() - TMyMediaPlayer::PreparedPositionBarMargin);
        // The slider counts in the player's milliseconds (setting it to 3000 seeks to position
        // 3000), so 5000 stands for five seconds.
        EXPECT_EQ(panel.bar()->positionBar()->maximum(), 5000);
        // With AutoPlay the flag may turn true only after some events, so it is waited for.
        // Without AutoPlay it has to be false straight away.
        if (row.autoPlay)
            EXPECT_TRUE(eventually([&] { return panel.MPlaying; }));
        else
            EXPECT_FALSE(panel.MPlaying);
    }
}

TEST_F(MediaPanelTest, AMissingFileLeavesThePanelUnableToPlay)
{
    TMyMediaPlayer& panel = freshPanel();
    panel.VisibleTV = true;
    // AutoPlay is on, so only the missing file can be what keeps the panel from playing. FileName
    // must end up empty although Files was set.
    prepare(panel, QStringLiteral("absent.wav"), true);
    EXPECT_FALSE(panel.mediaPlayer().isOpen());
    EXPECT_TRUE(panel.FileName.isEmpty());
    EXPECT_EQ(panel.bar()->enabledButtons(), Buttons());
    EXPECT_TRUE(panel.bar()->positionBar()->isHidden());
    EXPECT_TRUE(panel.captionLabel()->isHidden());

    // Asking for Play directly must change nothing either: no file opens, no button becomes
    // enabled and the timer stays off.
    panel.runMediaOperation(TMediaOperation::Play);
    EXPECT_FALSE(panel.mediaPlayer().isOpen());
    EXPECT_EQ(panel.bar()->enabledButtons(), Buttons());
    EXPECT_FALSE(panel.positionTimer().isActive());
    EXPECT_FALSE(panel.MPlaying);
}

TEST_F(MediaPanelTest, AFileTheBackendCannotPlayFailsToOpenWithoutAMessage)
{
    // Stands from before the first open until the end of the test, so the last check covers both
    // panels used here.
    TRecordingMessageService messages;
    TMyMediaPlayer& panel = freshPanel();
    QSignalSpy opened(&panel, &TMyMediaPlayer::opened);
    panel.FileName = mediaPath(QStringLiteral("absent.wav"));
    EXPECT_FALSE(panel.open()) << "a missing file needs no backend to be refused";

    panel.FileName = mediaPath(ShortTone);
    EXPECT_TRUE(panel.open());
    // An ASSERT, because takeFirst() on an empty spy would be invalid. Taking the signal out also
    // makes the next takeFirst() read the answer for the second file, not this one.
    ASSERT_TRUE(opened.wait(10000));
    EXPECT_TRUE(opened.takeFirst().at(0).toBool());

    const QString noise = QString::fromLatin1(TMediaFiles::Undecodable);
    panel.FileName = mediaPath(noise);
    // True here means only that opening has begun; the verdict comes later as the argument of
    // opened, which is false for this file.
    EXPECT_TRUE(panel.open()) << "only the backend can tell that it cannot play the file";
    ASSERT_TRUE(opened.wait(10000));
    EXPECT_FALSE(opened.takeFirst().at(0).toBool());
    EXPECT_FALSE(panel.mediaPlayer().isOpen());

    // The same file again, now along the path a page uses. freshPanel() deletes the first panel,
    // so neither `panel` nor its player may be used from here on.
    TMyMediaPlayer& prepared = freshPanel();
    prepare(prepared, noise, true);
    EXPECT_FALSE(prepared.mediaPlayer().isOpen());
    EXPECT_FALSE(prepared.bar()->isEnabled());
    EXPECT_EQ(prepared.bar()->enabledButtons(), Buttons());
    EXPECT_TRUE(prepared.bar()->positionBar()->isHidden());
    EXPECT_FALSE(prepared.positionTimer().isActive());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MediaPanelTest, TheControlBarSwitchDecidesWhereTheVideoShows)
{
    for (const bool barShown : {true, false}) {
        SCOPED_TRACE(barShown ? "bar shown" : "bar hidden");
        TMyMediaPlayer& panel = freshPanel();
        // VisibleM is set before Loaded(), and the bar and the video area are checked right after
        // that call, before any file is involved.
        panel.VisibleM = barShown;
        panel.Loaded();
        EXPECT_EQ(panel.controlBar()->isHidden(), !barShown);
        EXPECT_EQ(panel.videoPanel()->geometry(), expectedVideoArea(panel, barShown));

        // prepare() calls Loaded() a second time, so the layout also has to survive a repeated
        // call.
        prepare(panel, LongTone, false);
        EXPECT_EQ(panel.bar()->positionBar()->isVisible(), barShown);
        // A visible widget gets its resize event at once, so the new geometry can be checked
        // without waiting.
        panel.resize(240, 200);
        EXPECT_EQ(panel.videoPanel()->geometry(), expectedVideoArea(panel, barShown));
    }
}

TEST_F(MediaPanelTest, TheBorderSwitchesTheBevel)
{
    TMyMediaPlayer& panel = freshPanel();
    EXPECT_EQ(panel.frameShadow(), QFrame::Sunken);
    // Changing Border is followed by Loaded() before the frame is checked. The bar stays shown, so
    // the video area still ends above it but now starts at the panel's edge.
    panel.Border = false;
    panel.Loaded();
    EXPECT_EQ(panel.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(panel.videoPanel()->geometry(), expectedVideoArea(panel, true));
}

TEST_F(MediaPanelTest, VideoFramesReachTheVideoPanelAndTheScreen)
{
    TMyMediaPlayer& panel = freshPanel();
    prepare(panel, QString::fromLatin1(TMediaFiles::RedVideo), true);
    // Frames arrive through events some time after playback starts. The test stops here without
    // one, since the pixel checks below need a real image.
    ASSERT_TRUE(eventually([&] { return !panel.videoPanel()->frame().isNull(); }));
    const QImage latest = panel.videoPanel()->frame();
    EXPECT_EQ(latest.size(), QSize(64, 48));
    // (32, 24) is the middle of the 64 by 48 frame, away from any blending at the edges.
    EXPECT_TRUE(isRed(latest.pixelColor(32, 24)));

    const QImage shown = panel.grab().toImage();
    // geometry() is in the panel's coordinates, and so is the grabbed image, so the centre can be
    // looked up directly.
    EXPECT_TRUE(isRed(shown.pixelColor(panel.videoPanel()->geometry().center())));
    const QPoint onBar = panel.controlBar()->geometry().topLeft() + QPoint(70, 10);
    EXPECT_FALSE(isRed(shown.pixelColor(onBar))) << "the video stays above the bar";
}

TEST_F(MediaPanelTest, TheBarButtonsPlayPauseAndStop)
{
    TMyMediaPlayer& panel = freshPanel();
    prepare(panel, LongTone, false);
    TMediaButtonBar& bar = *panel.bar();

    // The clicks go through Play, Pause, Pause again and Stop. Flags, timer and buttons are
    // checked right after a click, while the player's paused and playing states are waited for
    // because the device may take a while to follow.
    QTest::mouseClick(bar.playButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.MPlaying);
    EXPECT_TRUE(panel.positionTimer().isActive());
    EXPECT_EQ(bar.enabledButtons(), TMediaButtonBar::Pause | TMediaButtonBar::Stop);
    // Playing past 300 ms here gives the last check its meaning: after Stop the position must
    // still be at least 300, not back at 0.
    ASSERT_TRUE(waitUntilPlayingPast(panel, 300));

    QTest::mouseClick(bar.pauseButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.MPlaying);
    EXPECT_FALSE(panel.positionTimer().isActive());
    EXPECT_EQ(bar.enabledButtons(),
              TMediaButtonBar::Play | TMediaButtonBar::Pause | TMediaButtonBar::Stop);
    EXPECT_TRUE(eventually([&] { return panel.mediaPlayer().state() == State::Paused; }));

    // A second click on Pause resumes, which is why Pause stays enabled while paused.
    QTest::mouseClick(bar.pauseButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.positionTimer().isActive());
    EXPECT_TRUE(eventually([&] { return panel.mediaPlayer().state() == State::Playing; }));
    EXPECT_TRUE(eventually([&] { return panel.MPlaying; }));

    QTest::mouseClick(bar.stopButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.MPlaying);
    EXPECT_FALSE(panel.positionTimer().isActive());
    EXPECT_EQ(bar.enabledButtons(), Buttons(TMediaButtonBar::Play));
    EXPECT_EQ(panel.mediaPlayer().state(), State::Stopped);
    EXPECT_GE(panel.mediaPlayer().position(), 300) << "stopping keeps the place";
}

TEST_F(MediaPanelTest, AutoRewindStartsAgainAtTheEnd)
{
    TMyMediaPlayer& panel = freshPanel();
    panel.AutoRewind = true;
    prepare(panel, ShortTone, true);
    // Getting past 700 ms first is essential: a position below 500 while playing is also true of
    // the first run, and only after this point does it prove a restart.
    ASSERT_TRUE(waitUntilPlayingPast(panel, 700));
    EXPECT_TRUE(eventually([&] {
        return panel.mediaPlayer().state() == State::Playing &&
               panel.mediaPlayer().position() < 500;
    }));
    EXPECT_TRUE(panel.MPlaying);
    EXPECT_EQ(panel.bar()->enabledButtons(), TMediaButtonBar::Pause | TMediaButtonBar::Stop);
}

TEST_F(MediaPanelTest, WithoutAutoRewindThePanelStaysAtTheEnd)
{
    TMyMediaPlayer& panel = freshPanel();
    panel.AutoRewind = false;
    prepare(panel, ShortTone, true);
    ASSERT_TRUE(waitUntilPlayingPast(panel, 700));
    ASSERT_TRUE(eventually([&] { return panel.mediaPlayer().state() == State::Stopped; }));
    // Made after the player has stopped, so both counted ticks fall after the end. The timer goes
    // on running there, and its ticks must not start playback again.
    QSignalSpy ticks(&panel.positionTimer(), &QTimer::timeout);
    EXPECT_TRUE(eventually([&] { return ticks.count() >= 2; }));
    EXPECT_EQ(panel.mediaPlayer().state(), State::Stopped);
}

TEST_F(MediaPanelTest, ThePositionBarFollowsAndSeeks)
{
    TMyMediaPlayer& panel = freshPanel();
    prepare(panel, LongTone, true);
    QSlider& position = *panel.bar()->positionBar();
    ASSERT_TRUE(waitUntilPlayingPast(panel, 600));
    EXPECT_TRUE(eventually([&] { return position.value() > 0; }));

    // Taking the focus pauses; a move then seeks.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // Sent straight to the slider, so the test does not depend on the window system giving the
    // page the focus.
    QCoreApplication::sendEvent(&position, &focusIn);
    EXPECT_FALSE(panel.positionTimer().isActive());
    EXPECT_TRUE(eventually([&] { return panel.mediaPlayer().state() == State::Paused; }));
    position.setValue(3000);
    // An exact match is possible because the player is paused and the position no longer moves on
    // by itself.
    EXPECT_TRUE(eventually([&] { return panel.mediaPlayer().position() == 3000; }));
}

TEST_F(MediaPanelTest, FullScreenTakesTheVideoOutAndBack)
{
    TMyMediaPlayer& panel = freshPanel();
    prepare(panel, QString::fromLatin1(TMediaFiles::RedVideo), false);
    TVideoPanel* video = panel.videoPanel();
    // Kept to check that the video returns to the same place in the panel after full screen.
    const QRect inPanel = video->geometry();

    QTest::mouseClick(panel.bar()->fullScreenButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isFullScreen());
    EXPECT_TRUE(video->isWindow());
    EXPECT_EQ(video->parentWidget(), nullptr);
    EXPECT_TRUE(video->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(video->geometry(), panel.screen()->geometry());
    EXPECT_TRUE(video->isVisible());

    // The double click goes to the video itself, which is a window of its own by now and covers
    // the screen.
    QTest::mouseDClick(video, Qt::LeftButton);
    EXPECT_FALSE(panel.isFullScreen());
    EXPECT_EQ(video->parentWidget(), &panel);
    EXPECT_EQ(video->geometry(), inPanel);
    EXPECT_TRUE(video->isVisible());

    // Full screen is entered a second time, through the operation instead of the button, to leave
    // it by hiding the page rather than by a double click.
    panel.runMediaOperation(TMediaOperation::FullScreen);
    EXPECT_TRUE(video->isWindow());
    m_page.hide();
    EXPECT_EQ(video->parentWidget(), &panel) << "a page that goes takes its video along";
    EXPECT_FALSE(video->isWindow());
}

TEST_F(MediaPanelTest, TheSoundReallyPlays)
{
    const QString unavailable = TSinkRecorder::unavailableReason();
    if (!unavailable.isEmpty())
        GTEST_SKIP() << unavailable.toStdString();
    // The recorder has to run before the panel plays, or the start of the short tone could be
    // missed.
    TSinkRecorder recorder;
    ASSERT_TRUE(recorder.started());
    TMyMediaPlayer& panel = freshPanel();
    prepare(panel, ShortTone, true);
    EXPECT_TRUE(eventually([&] { return recorder.heardSound(); }));
}

} // namespace
