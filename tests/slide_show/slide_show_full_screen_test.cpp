/*
 * Moves the picture control between its panel and a frameless window over the whole desktop, and
 * checks both states after every toggle. The fixture sets the styles, loads three pictures and
 * shows the control, so the two expect methods can compare parent, window flags, geometry and
 * scene. Going back must restore the styles set here, because full screen uses its own.
 */
#include "slide_show_fixture.h"

#include "transitions/pic_show.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

class SlideShowFullScreenTest : public SlideShowTest {
protected:
    SlideShowFullScreenTest()
    {
        m_show.BackImageStyle = bmpStretched;
        m_show.ImageStyle = QStringLiteral("Stretch");
        // The show gets just the folder's own name here and its parent through prepareForPage(),
        // which joins the two.
        m_show.PicPath = QDir(m_pictures.path()).dirName();
        // The base fixture has already called Loaded(), before these styles were set, so it is
        // called again.
        m_show.Loaded();
        m_show.prepareForPage(QFileInfo(m_pictures.path()).path());
        m_show.resize(240, 200);
        m_show.show();
    }

    // Declared below the constructor but built before its body runs, so the body can use the path.
    TPictureFolder m_pictures{TPictureFolder::threeColours()};

    void expectInThePanel()
    {
        const TPicShow& control = *m_show.picShow();
        EXPECT_FALSE(m_show.isFullScreen());
        EXPECT_FALSE(control.isWindow());
        EXPECT_EQ(control.parentWidget(), m_show.picturePanel());
        EXPECT_EQ(control.geometry(), m_show.picturePanel()->rect());
        EXPECT_TRUE(control.isVisible());
        EXPECT_EQ(control.scene().backLayout, TPicShowBackground::Stretched);
        EXPECT_EQ(control.scene().fit, (TPicShowFit{false, true, false}));
    }

    void expectFullScreen()
    {
        const TPicShow& control = *m_show.picShow();
        EXPECT_TRUE(m_show.isFullScreen());
        EXPECT_TRUE(control.isWindow());
        EXPECT_TRUE(control.isVisible());
        EXPECT_TRUE(control.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(control.windowFlags().testFlag(Qt::FramelessWindowHint));
        // The virtual geometry spans all screens of the desktop, not just the one that holds the
        // show.
        EXPECT_EQ(control.geometry(), m_show.screen()->virtualGeometry());
        // Full screen drops the background picture and sets both stretch and centre, whatever
        // styles the show was given.
        EXPECT_EQ(control.scene().backLayout, TPicShowBackground::None);
        EXPECT_EQ(control.scene().fit, (TPicShowFit{false, true, true}));
    }
};

TEST_F(SlideShowFullScreenTest, EachWayOfTogglingGoesThereAndBack)
{
    using Toggle = std::function<void(TMySlideShow&)>;
    const std::pair<const char*, Toggle> toggles[] = {
        {"method", [](TMySlideShow& s) { s.toggleFullScreen(); }},
        {"action", [](TMySlideShow& s) { s.runMediaOperation(TMediaOperation::FullScreen); }},
        {"double-click", [](TMySlideShow& s) { QTest::mouseDClick(s.picShow(), Qt::LeftButton); }},
    };
    expectInThePanel();
    // Each round toggles twice and so ends in the panel, where the next way of toggling starts.
    for (const auto& [what, toggle] : toggles) {
        SCOPED_TRACE(what);
        toggle(m_show);
        expectFullScreen();
        toggle(m_show);
        expectInThePanel();
    }
}

TEST_F(SlideShowFullScreenTest, ButtonTogglesWhenTheBarIsOn)
{
    m_show.bar()->fullScreenButton()->click();
    expectFullScreen();
    m_show.bar()->fullScreenButton()->click();
    expectInThePanel();
}

TEST_F(SlideShowFullScreenTest, ActionNeedsAPictureFolder)
{
    // An empty PicPath makes the media action leave the show in its panel.
    m_show.PicPath.clear();
    m_show.runMediaOperation(TMediaOperation::FullScreen);
    expectInThePanel();
}

} // namespace
