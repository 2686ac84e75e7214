/*
 * Runs transitions on a real 40 x 30 picture control and checks that each way of finishing leaves
 * the new picture on view and reports completion. The order is the same throughout: set the
 * picture, call execute(), then wait for transitionCompleted or force the end. The fixture shows
 * the control first, because a hidden one skips the animation.
 */
#include "transitions/pic_show.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage solid(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Grabs what the control paints, at its centre, so the check covers the drawing and not just the
// stored picture.
QColor shownColour(TPicShow& show)
{
    return show.grab().toImage().pixelColor(20, 15);
}

class PicShowTest : public ::testing::Test {
protected:
    PicShowTest()
    {
        m_show.resize(40, 30);
        m_show.Style = 5;
        m_show.Step = 25;
        m_show.Delay = 5;
        m_show.show();
    }

    TPicShow m_show;
};

TEST_F(PicShowTest, EndsOnTheNewPicture)
{
    QSignalSpy completed(&m_show, &TPicShow::transitionCompleted);
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        SCOPED_TRACE(colour.name().toStdString());
        // The spy lives through both rounds, so each round waits for one more signal than it
        // started with. The second round starts from the red picture.
        const qsizetype before = completed.count();
        m_show.setPicture(solid(colour));
        m_show.execute();
        ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == before + 1; }));
        EXPECT_FALSE(m_show.isBusy());
        EXPECT_EQ(shownColour(m_show), colour);
    }
}

TEST_F(PicShowTest, StepwiseTimingAlsoEndsOnTheNewPicture)
{
    m_show.ExactTiming = false;
    QSignalSpy completed(&m_show, &TPicShow::transitionCompleted);
    m_show.setPicture(solid(Qt::green));
    m_show.execute();
    EXPECT_TRUE(m_show.isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }));
    EXPECT_EQ(m_show.progress(), 100);
    EXPECT_EQ(shownColour(m_show), QColor(Qt::green));
}

TEST_F(PicShowTest, StopJumpsToTheEndPicture)
{
    m_show.Step = 1;
    // With so long a delay and steps of 1, progress is still 0 when stop() is called, so the
    // completion signal comes from stop().
    m_show.Delay = 100000;
    QSignalSpy completed(&m_show, &TPicShow::transitionCompleted);
    m_show.setPicture(solid(Qt::red));
    m_show.execute();
    ASSERT_TRUE(m_show.isBusy());
    EXPECT_EQ(m_show.progress(), 0);
    m_show.stop();
    EXPECT_FALSE(m_show.isBusy());
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(shownColour(m_show), QColor(Qt::red));
}

TEST_F(PicShowTest, HiddenControlChangesAtOnce)
{
    m_show.hide();
    QSignalSpy completed(&m_show, &TPicShow::transitionCompleted);
    m_show.setPicture(solid(Qt::blue));
    m_show.execute();
    // No event loop runs between execute() and these checks, so the change and its signal must
    // happen inside the call.
    EXPECT_FALSE(m_show.isBusy());
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(m_show.shownPicture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PicShowTest, DoubleClickIsReported)
{
    QSignalSpy doubleClicked(&m_show, &TPicShow::doubleClicked);
    QTest::mouseDClick(&m_show, Qt::LeftButton);
    EXPECT_EQ(doubleClicked.count(), 1);
}

} // namespace
