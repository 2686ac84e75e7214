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
        show.BackImageStyle = bmpStretched;
        show.ImageStyle = QStringLiteral("Stretch");
        show.PicPath = QDir(pictures.path()).dirName();
        show.Loaded();
        show.prepareForPage(QFileInfo(pictures.path()).path());
        show.resize(240, 200);
        show.show();
    }

    TPictureFolder pictures{TPictureFolder::threeColours()};

    void expectInThePanel()
    {
        const TPicShow& control = *show.picShow();
        EXPECT_FALSE(show.isFullScreen());
        EXPECT_FALSE(control.isWindow());
        EXPECT_EQ(control.parentWidget(), show.picturePanel());
        EXPECT_EQ(control.geometry(), show.picturePanel()->rect());
        EXPECT_TRUE(control.isVisible());
        EXPECT_EQ(control.scene().backLayout, TPicShowBackground::Stretched);
        EXPECT_EQ(control.scene().fit, (TPicShowFit{false, true, false}));
    }

    void expectFullScreen()
    {
        const TPicShow& control = *show.picShow();
        EXPECT_TRUE(show.isFullScreen());
        EXPECT_TRUE(control.isWindow());
        EXPECT_TRUE(control.isVisible());
        EXPECT_TRUE(control.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(control.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(control.geometry(), show.screen()->virtualGeometry());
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
    for (const auto& [what, toggle] : toggles) {
        SCOPED_TRACE(what);
        toggle(show);
        expectFullScreen();
        toggle(show);
        expectInThePanel();
    }
}

TEST_F(SlideShowFullScreenTest, ButtonTogglesWhenTheBarIsOn)
{
    show.bar()->fullScreenButton()->click();
    expectFullScreen();
    show.bar()->fullScreenButton()->click();
    expectInThePanel();
}

TEST_F(SlideShowFullScreenTest, ActionNeedsAPictureFolder)
{
    show.PicPath.clear();
    show.runMediaOperation(TMediaOperation::FullScreen);
    expectInThePanel();
}

} // namespace
