// Fading pages in and out through their opacity.
#include "player_rig.h"

#include "objects/button_object.h"
#include "objects/media_player_object.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The step is a percentage of the full opacity 255: 10 gives 25.5, which the session holds as 26.
// Call this before the page is shown, since showing it already sets the starting opacity.
void fadeIn(TAutoRunForm& page, int step = 10)
{
    A_CForm& settings = TPlayerRig::settingsOf(page);
    settings.FadeIn = true;
    settings.FadeInDelay = 1;
    settings.FadeInStep = step;
}

void fadeOut(TAutoRunForm& page, int step = 10)
{
    A_CForm& settings = TPlayerRig::settingsOf(page);
    settings.FadeOut = true;
    settings.FadeOutDelay = 1;
    settings.FadeOutStep = step;
}

TEST(PageFades, APageFadesInFromAlmostInvisibleToOpaqueInSteps)
{
    TPlayerRig rig;
    TAutoRunForm& page = rig.addPage("MainPage");
    fadeIn(page);
    std::vector<int> seen;
    // Slots of one signal run in the order they were connected. The fader's own slot comes first,
    // so each value recorded is the opacity after that tick: 27 is seen first, not 1.
    QObject::connect(&page.fader.fadeInTimer, &QTimer::timeout,
                     [&] { seen.push_back(page.fader.opacity()); });
    rig.show(page);
    EXPECT_TRUE(page.fader.layered());
    // The fade starts at 1 rather than 0. Nine ticks of 26 then reach 235, and the tenth would
    // give 261 but is held at 255.
    EXPECT_EQ(page.fader.opacity(), 1);
    EXPECT_EQ(rig.session.fadeInStep, 26);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.fader.opacity() == 255; }, 2000));
    EXPECT_EQ(seen, (std::vector<int>{27, 53, 79, 105, 131, 157, 183, 209, 235, 255}))
        << "ten ticks of 26 with the defaults of a new page";
}

TEST(PageFades, AFadingPageWithAMediaPlayerEndsItsFadeUnlayered)
{
    TPlayerRig rig;
    TAutoRunForm& page = rig.addPage("MainPage");
    fadeIn(page, 50);
    // The player has no file: being on the page is enough to have the layering dropped at the end
    // of the fade.
    new TMMediaPlayer(&page);
    rig.show(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.fader.opacity() == 255; }, 2000));
    EXPECT_FALSE(page.fader.layered());
}

TEST(PageFades, APageThatFadesOutHoldsItsCloseBackUntilItIsInvisible)
{
    TPlayerRig rig;
    rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    fadeOut(sub, 30);
    rig.show(sub);
    EXPECT_TRUE(sub.fader.layered()) << "ready to fade out";
    EXPECT_EQ(sub.fader.opacity(), 255);
    // The close is refused for now, so close() returns false and the page stays up. The timer then
    // lowers the opacity by 76 a tick, 255, 179, 103, 27, 0, and the page hides itself.
    EXPECT_FALSE(sub.close());
    EXPECT_TRUE(sub.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sub.isVisible(); }, 2000));
    EXPECT_EQ(sub.fader.opacity(), 0);
    EXPECT_EQ(rig.session.fadeOutStep, 76) << "30 % of 255 = 76.5, ties to even";
}

// A visitor who closes a page before it has faded in: the fade-in must not
// keep raising what the fade-out lowers, or the page never goes.
TEST(PageFades, APageClosedWhileItFadesInFadesOutAndCloses)
{
    TPlayerRig rig;
    rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    fadeIn(sub, 10);
    fadeOut(sub, 10);
    rig.show(sub);
    // With steps of 26 the first value above 50 is 53, far enough from 255 that the fade-in timer
    // is still running when the page is closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sub.fader.opacity() > 50; }, 2000));
    ASSERT_TRUE(sub.fader.fadeInTimer.isActive());
    EXPECT_FALSE(sub.close()) << "held back for its fade-out";
    EXPECT_FALSE(sub.fader.fadeInTimer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sub.isVisible(); }, 2000));
    EXPECT_EQ(sub.fader.opacity(), 0);
}

TEST(PageFades, TheMainPageTurnsInvisibleBehindASubPageAndFadesInWhenItComesBack)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    fadeIn(main, 50);
    auto* toSub = new TMButton(&main);
    toSub->click.ClickAction = "Show SubPage";
    toSub->click.Files = "SubPage0";
    rig.show(main);
    // The first fade has to be over, so that the 0 found below comes from the hand-over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.fader.opacity() == 255; }, 2000));
    QTest::mouseClick(toSub, Qt::LeftButton);
    EXPECT_TRUE(sub.isVisible());
    // The main page is still a shown window here; only its opacity hides it.
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.fader.opacity(), 0);
    sub.close();
    EXPECT_TRUE(main.fader.fadeInTimer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.fader.opacity() == 255; }, 2000));
}

TEST(PageFades, APageWithoutFadesStaysOpaqueAndUnlayered)
{
    TPlayerRig rig;
    TAutoRunForm& page = rig.addPage("SubPage0");
    rig.show(page);
    EXPECT_FALSE(page.fader.layered());
    EXPECT_DOUBLE_EQ(page.windowOpacity(), 1.0);
    // With no fade-out set nothing holds the close back, so it succeeds at once.
    EXPECT_TRUE(page.close());
}

} // namespace
