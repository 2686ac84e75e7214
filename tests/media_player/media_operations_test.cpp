// What the page's media actions do to a media player panel.
#include "controls/media_button_bar.h"
#include "media_panel_fixture.h"

#include <QSlider>

#include <vector>

namespace {

using Op = TMediaOperation;
using State = TMediaPanelPlayer::State;

// Where a panel is put before the operations run: well into the file.
constexpr qint64 StartPosition = 1000;

struct OperationCase {
    const char* name;
    bool playing; // the panel plays (MPlaying) before, or stands stopped
    std::vector<Op> operations;
    State state;
    // True when the position right after the operations is below half of StartPosition, that is
    // below 500.
    bool rewound;
    // Separate from the state, because a paused panel may have its position timer running or not:
    // Pause leaves it on, Previous turns it off.
    bool timerRuns;
    bool fullScreen = false;
};

// The stopped rows stand at 1000 with nothing playing, so only Play changes them; even Stop does
// not rewind there. Pause and Previous act as switches on a playing panel, and running either one
// twice gets it playing again.
const OperationCase Cases[] = {
    {"Play while playing", true, {Op::Play}, State::Playing, true, true},
    {"Play while stopped", false, {Op::Play}, State::Playing, true, true},
    {"Stop while playing", true, {Op::Stop}, State::Stopped, true, false},
    {"Stop while stopped", false, {Op::Stop}, State::Stopped, false, false},
    {"Pause while playing", true, {Op::Pause}, State::Paused, false, true},
    {"second Pause resumes", true, {Op::Pause, Op::Pause}, State::Playing, false, true},
    {"Pause while stopped", false, {Op::Pause}, State::Stopped, false, false},
    {"Previous while playing", true, {Op::Previous}, State::Paused, false, false},
    {"Previous twice", true, {Op::Previous, Op::Previous}, State::Playing, false, true},
    {"Next while playing", true, {Op::Next}, State::Playing, false, true},
    {"First/Back while playing", true, {Op::FirstBack}, State::Playing, true, true},
    {"First/Back while stopped", false, {Op::FirstBack}, State::Stopped, false, false},
    {"Last/Step while playing", true, {Op::LastStep}, State::Playing, true, true},
    {"Last/Step while stopped", false, {Op::LastStep}, State::Stopped, false, false},
    {"Full Screen while playing", true, {Op::FullScreen}, State::Playing, false, true, true},
    {"Full Screen twice", true, {Op::FullScreen, Op::FullScreen}, State::Playing, false, true},
};

TEST_F(MediaPanelTest, MediaActionsRunTheirOperations)
{
    const QString tone = QString::fromLatin1(TMediaFiles::LongTone);
    for (const OperationCase& row : Cases) {
        SCOPED_TRACE(row.name);
        TMyMediaPlayer& panel = freshPanel();
        prepare(panel, tone, row.playing);
        if (row.playing) {
            // The position has to be past 1000 before anything runs, or a file that had just begun
            // would look rewound.
            ASSERT_TRUE(waitUntilPlayingPast(panel, StartPosition));
            // The panel's own flag may follow the player with a delay, so it is waited for
            // separately.
            ASSERT_TRUE(eventually([&] { return panel.MPlaying; }));
        } else {
            // Moving the slider makes a stopped panel seek. The exact position is awaited so that
            // the operations do not start in the middle of it.
            panel.bar()->positionBar()->setValue(int(StartPosition));
            ASSERT_TRUE(
                eventually([&] { return panel.mediaPlayer().position() == StartPosition; }));
        }

        // The operations follow each other without a wait, so a second Pause must already see the
        // effect of the first.
        for (const Op operation : row.operations)
            panel.runMediaOperation(operation);
        // Rewinding shows at once; a file that plays on moves forward only.
        EXPECT_EQ(panel.mediaPlayer().position() < StartPosition / 2, row.rewound);
        // Unlike the position, the state may take a while to settle and is therefore polled.
        EXPECT_TRUE(eventually([&] { return panel.mediaPlayer().state() == row.state; }))
            << "state " << int(panel.mediaPlayer().state());
        EXPECT_EQ(panel.positionTimer().isActive(), row.timerRuns);
        EXPECT_EQ(panel.isFullScreen(), row.fullScreen);
    }
}

TEST_F(MediaPanelTest, StepBackGoesBackALittleButNotBeforeTheStart)
{
    // The steps here run on a stopped panel, where positions stand still and can be compared
    // exactly.
    TMyMediaPlayer& panel = freshPanel();
    // Without it a stopped panel whose position timer runs starts again.
    panel.AutoRewind = false;
    prepare(panel, QString::fromLatin1(TMediaFiles::LongTone), false);
    panel.bar()->positionBar()->setValue(int(StartPosition));
    ASSERT_TRUE(eventually([&] { return panel.mediaPlayer().position() == StartPosition; }));
    panel.runMediaOperation(Op::Previous);
    EXPECT_TRUE(eventually([&] {
        return panel.mediaPlayer().position() == StartPosition - TMyMediaPlayer::StepBackDistance;
    }));

    // The first step switched the position timer on, which stops seeking.
    panel.runMediaOperation(Op::Previous);
    // The second step switched the timer off again, so the slider can seek once more.
    panel.bar()->positionBar()->setValue(1);
    ASSERT_TRUE(eventually([&] { return panel.mediaPlayer().position() == 1; }));
    // From 1 there is no room for a full step, and the position must stop at 0.
    panel.runMediaOperation(Op::Previous);
    EXPECT_TRUE(eventually([&] { return panel.mediaPlayer().position() == 0; }));
}

} // namespace
