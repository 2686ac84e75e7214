/*
 * Runs the splash window in real time and checks the exact run of opacity values, the moment it
 * reports its end, and the colours of its background. The signal spies collect the changes while
 * the event loop runs, and opacities turns them into numbers to compare.
 */
#include "designer/splash_form.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<int> opacities(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values += call.at(0).toInt();
    return values;
}

TEST(SplashForm, FadesInStaysFadesOutAndCloses)
{
    TSplashForm splash;
    EXPECT_EQ(splash.size(), QSize(660, 236));
    EXPECT_EQ(splash.opacity(), 1);
    QSignalSpy changes(&splash, &TSplashForm::opacityChanged);
    QSignalSpy finished(&splash, &TSplashForm::finished);
    // What follows the splash starts from `finished`, with the window gone.
    bool visibleAtFinish = true;
    QObject::connect(&splash, &TSplashForm::finished, &splash,
                     [&] { visibleAtFinish = splash.isVisible(); });
    splash.show();
    EXPECT_TRUE(finished.wait(10000));
    EXPECT_FALSE(visibleAtFinish);
    EXPECT_FALSE(splash.isVisible());

    // Steps of 26 from the starting 1; 235 + 26 would be 261 and is held at 255.
    QList<int> fadeIn{27, 53, 79, 105, 131, 157, 183, 209, 235, 255};
    QList<int> fadeOut;
    for (int opacity = 245; opacity > 0; opacity -= 10)
        fadeOut += opacity;
    // The loop ends at 5, its 25th value; the next step would be -5 and is held at 0.
    fadeOut += 0;
    EXPECT_EQ(fadeOut.size(), 26);
    EXPECT_EQ(opacities(changes), fadeIn + fadeOut);
}

TEST(SplashForm, ACloseDuringTheFadeInWaitsForTheFadeOut)
{
    TSplashForm splash;
    QSignalSpy changes(&splash, &TSplashForm::opacityChanged);
    QSignalSpy finished(&splash, &TSplashForm::finished);
    splash.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.opacity() >= 53; }));
    // The close is refused and turned into a fade-out from the opacity reached, here 53 or a
    // little more.
    EXPECT_FALSE(splash.close());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(finished.wait(5000));
    EXPECT_EQ(splash.opacity(), 0);
    // From the close request on, the opacity only falls.
    const QList<int> values = opacities(changes);
    const qsizetype top = values.indexOf(*std::max_element(values.begin(), values.end()));
    for (qsizetype i = top + 1; i < values.size(); ++i)
        EXPECT_LT(values[i], values[i - 1]);
    // A peak below 255 shows that the fade-in was cut short.
    EXPECT_LT(values[top], 255);
}

TEST(SplashForm, BackgroundIsWhiteInTheMiddleAndBlueAtTheEdges)
{
    const QImage background = splashBackground(QSize(660, 236));
    // Blue stays at 255 while red and green rise together towards the middle.
    EXPECT_EQ(background.pixel(0, 0), qRgb(1, 1, 255));
    EXPECT_EQ(background.pixel(659, 235), qRgb(3, 3, 255));
    EXPECT_EQ(background.pixel(330, 118), qRgb(255, 255, 255));
    // Darker step by step from the middle up.
    for (int y = 117; y > 0; --y)
        EXPECT_LE(qRed(background.pixel(0, y - 1)), qRed(background.pixel(0, y)));
}

} // namespace
