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

QColor shownColour(TPicShow& show)
{
    return show.grab().toImage().pixelColor(20, 15);
}

class PicShowTest : public ::testing::Test {
protected:
    PicShowTest()
    {
        show.resize(40, 30);
        show.Style = 5;
        show.Step = 25;
        show.Delay = 5;
        show.show();
    }

    TPicShow show;
};

TEST_F(PicShowTest, EndsOnTheNewPicture)
{
    QSignalSpy completed(&show, &TPicShow::transitionCompleted);
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        SCOPED_TRACE(colour.name().toStdString());
        const qsizetype before = completed.count();
        show.setPicture(solid(colour));
        show.execute();
        ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == before + 1; }));
        EXPECT_FALSE(show.isBusy());
        EXPECT_EQ(shownColour(show), colour);
    }
}

TEST_F(PicShowTest, StepwiseTimingAlsoEndsOnTheNewPicture)
{
    show.ExactTiming = false;
    QSignalSpy completed(&show, &TPicShow::transitionCompleted);
    show.setPicture(solid(Qt::green));
    show.execute();
    EXPECT_TRUE(show.isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }));
    EXPECT_EQ(show.progress(), 100);
    EXPECT_EQ(shownColour(show), QColor(Qt::green));
}

TEST_F(PicShowTest, StopJumpsToTheEndPicture)
{
    show.Step = 1;
    show.Delay = 100000;
    QSignalSpy completed(&show, &TPicShow::transitionCompleted);
    show.setPicture(solid(Qt::red));
    show.execute();
    ASSERT_TRUE(show.isBusy());
    EXPECT_EQ(show.progress(), 0);
    show.stop();
    EXPECT_FALSE(show.isBusy());
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(shownColour(show), QColor(Qt::red));
}

TEST_F(PicShowTest, HiddenControlChangesAtOnce)
{
    show.hide();
    QSignalSpy completed(&show, &TPicShow::transitionCompleted);
    show.setPicture(solid(Qt::blue));
    show.execute();
    EXPECT_FALSE(show.isBusy());
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(show.shownPicture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PicShowTest, DoubleClickIsReported)
{
    QSignalSpy doubleClicked(&show, &TPicShow::doubleClicked);
    QTest::mouseDClick(&show, Qt::LeftButton);
    EXPECT_EQ(doubleClicked.count(), 1);
}

} // namespace
