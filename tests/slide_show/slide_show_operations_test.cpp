/*
 * Runs each media operation from the middle of three pictures and checks the resulting position,
 * the running state and the play button. Play and FirstBack leave the show running, the others
 * stop it.
 */
#include "slide_show_fixture.h"

#include <functional>

namespace {

TEST_F(SlideShowTest, MediaOperationsDriveTheShow)
{
    struct Case {
        TMediaOperation operation;
        std::function<void(TMySlideShow&)> before;
        int index;
        bool running;
    };
    const auto atMiddle = [](TMySlideShow& s) {
        s.first();
        s.next();
    };
    // Playing starts last, because each step stops the play.
    const auto playingAtMiddle = [](TMySlideShow& s) {
        s.first();
        s.next();
        s.start();
    };
    const Case cases[] = {
        {TMediaOperation::Play, atMiddle, 1, true},
        {TMediaOperation::Stop, playingAtMiddle, 1, false},
        {TMediaOperation::Pause, playingAtMiddle, 1, false},
        {TMediaOperation::Previous, playingAtMiddle, 0, false},
        {TMediaOperation::Next, playingAtMiddle, 2, false},
        {TMediaOperation::FirstBack, atMiddle, 0, true},
        {TMediaOperation::LastStep, playingAtMiddle, 2, false},
    };
    TPictureFolder pictures(TPictureFolder::threeColours());
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.operation));
        m_show.loadList(pictures.path());
        entry.before(m_show);
        m_show.runMediaOperation(entry.operation);
        // No event loop runs between the operation and these checks, so the 20 ms interval cannot
        // move the position.
        EXPECT_EQ(m_show.currentIndex(), entry.index);
        EXPECT_EQ(m_show.isRunning(), entry.running);
        EXPECT_EQ(m_show.bar()->playButton()->isChecked(), entry.running);
        EXPECT_FALSE(m_show.isFullScreen());
        // Ends the play that some operations leave running, so the next round starts from a
        // stopped show.
        m_show.stop();
    }
}

} // namespace
