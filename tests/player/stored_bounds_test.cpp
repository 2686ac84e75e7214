// Stored numbers and texts of any value reach the window system, timers and
// fonts within their bounds, and the page still shows.
#include "player_rig.h"

#include "controls/application_hints.h"
#include "controls/custom_hint_label.h"
#include "objects/component_text.h"
#include "platform/platform_limits.h"
#include "player/player_project.h"
#include "project/project_fixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

// One stored page size and stay time, with the window size and stay timer the player must make of
// them.
struct PageCase {
    const char* name;
    int width;
    int height;
    int staytime; // seconds
    QSize shownSize;
    int stayInterval; // milliseconds; 0: no stay timer runs
};

class StoredPageNumbers : public ::testing::TestWithParam<PageCase> {};

// Stay times are stored in seconds and timed in milliseconds, so the product can leave the range
// of int. A stay of 3 gives 3000, but most / 1000 + 1 is 2147484, whose 2147484000 ms is past
// 2147483647, and the timer must get that largest int instead of a wrapped number.
TEST_P(StoredPageNumbers, SizeTheWindowAndTimeTheStayWithinBounds)
{
    const PageCase& c = GetParam();
    TPlayerRig rig;
    TAutoRunForm& splash = rig.addPage("SplashPage", {}, {c.width, c.height});
    A_CForm& settings = TPlayerRig::settingsOf(splash);
    // Set before the show, because the rig copies each window's settings into the page list just
    // before it shows the page.
    settings.Staytime = c.staytime;
    rig.show(splash);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), c.shownSize);
    // A stay of zero or less leaves the timer stopped, so the interval is compared only for rows
    // that expect one.
    EXPECT_EQ(splash.stayTimer.isActive(), c.stayInterval > 0);
    if (c.stayInterval > 0) {
        EXPECT_EQ(splash.stayTimer.interval(), c.stayInterval);
    }
    EXPECT_EQ(settings.Staytime, c.staytime) << "the stored value stays as read";
}

// Sides below 1 come out as 1 and sides past MaxExtent as MaxExtent. The 9000 row relies on
// MaxExtent being no more than 9000. The lambda names each test after its row, so row names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Extremes, StoredPageNumbers,
    ::testing::Values(PageCase{"ordinary", 300, 200, 3, {300, 200}, 3000},
                      PageCase{"largest", most, most, most, {MaxExtent, MaxExtent}, most},
                      PageCase{"justPastTheBounds",
                               MaxExtent + 1,
                               9000,
                               most / 1000 + 1,
                               {MaxExtent, MaxExtent},
                               most},
                      PageCase{"negative", -1, least, least, {1, 1}, 0},
                      PageCase{"empty", 0, 0, 0, {1, 1}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StoredBounds, NegativeFadeDelaysStillFadeThePageInAndOut)
{
    TPlayerRig rig;
    rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage0");
    A_CForm& settings = TPlayerRig::settingsOf(sub);
    settings.FadeIn = true;
    settings.FadeInDelay = least;
    settings.FadeInStep = most;
    settings.FadeOut = true;
    settings.FadeOutDelay = -1;
    settings.FadeOutStep = least;
    rig.show(sub);
    // The rig returns once the first frame is drawn, when the fade may still be under way, so full
    // opacity (255) has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sub.fader.opacity() == 255; }, 2000))
        << "the fade-in never ran";
    sub.close();
    // The fade-out needs the event loop to run, so the window may still be visible when close()
    // returns. Opacity is read only after it has hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sub.isVisible(); }, 5000))
        << "the fade-out never ran";
    EXPECT_EQ(sub.fader.opacity(), 0);
}

TEST(StoredBounds, ACaptionTooLongForOneWindowSystemRequestIsCut)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    const QString caption = QString(10'000'000, u'x');
    main.applyPage(main.page, {caption, 300, 200, main.page.BackColor, false, clBlack});
    rig.show(main);
    EXPECT_EQ(main.windowTitle(), caption.left(MaxWindowTitle));
    // The four UTF-8 bytes are one character of two UTF-16 units, which makes the caption
    // MaxWindowTitle + 1 units long. A plain cut at MaxWindowTitle would keep the first half of
    // the pair alone.
    const QString pair = QString(MaxWindowTitle - 1, u'y') + QString::fromUtf8("\xF0\x9F\x98\x80");
    main.applyPage(main.page, {pair, 300, 200, main.page.BackColor, false, clBlack});
    EXPECT_EQ(main.windowTitle(), QString(MaxWindowTitle - 1, u'y'))
        << "a character of two UTF-16 units goes whole or not at all";
}

// Objects as a page file stores them, with numbers far outside what the
// window system takes, on a page that shows and paints them.
TEST(StoredBounds, ObjectsWithExtremeNumbersShowWithinBounds)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    const QByteArray texts[] = {
        "object Huge: TMLabel\r\n  Left = -2147483648\r\n  Top = 2147483647\r\n"
        "  Width = 2147483647\r\n  Height = 2147483647\r\n  Caption = 'Huge'\r\n"
        "  Font.Height = -2147483648\r\nend\r\n",
        "object Wide: TMALabel\r\n  Width = 2147483647\r\n  Height = 40\r\n  AutoSize = True\r\n"
        "  Border = 2147483647\r\n  Caption = 'Wide'\r\n  Font.Height = 2147483647\r\nend\r\n",
        "object Pitched: TMText\r\n  Width = 200\r\n  Height = 100\r\n  AutoSize = True\r\n"
        "  Border = -2147483648\r\n  Text.RowPitch = 2147483647\r\n"
        "  Text.Lines.Strings = (\r\n    'one'\r\n    'two'\r\n    'three')\r\nend\r\n",
        "object Spaced: TMImageButton\r\n  Width = 100\r\n  Height = 30\r\n"
        "  Caption = 'Go'\r\n  Margin = 2147483647\r\n  Spacing = -2147483648\r\nend\r\n",
    };
    for (const QByteArray& text : texts) {
        std::unique_ptr<QWidget> object = readComponentText(text);
        // The page becomes the owner before the unique_ptr lets go. Without the release, the
        // pointer would delete the object at the end of this pass and the page would show without
        // it.
        object->setParent(&main);
        object.release();
    }
    rig.show(main);
    main.grab(); // paints every object
    for (QWidget* object : main.pageObjects()) {
        SCOPED_TRACE(object->objectName().toStdString());
        const QRect place = object->geometry();
        EXPECT_LE(std::abs(place.x()), MaxCoordinate);
        EXPECT_LE(std::abs(place.y()), MaxCoordinate);
        EXPECT_LE(place.width(), MaxExtent);
        EXPECT_LE(place.height(), MaxExtent);
        // QFont reports -1 when its size was set in points, so an object without a pixel size
        // passes too.
        EXPECT_GE(object->font().pixelSize(), -1);
        EXPECT_LE(object->font().pixelSize(), MaxFontPixels);
    }
    const QWidget* huge = main.findChild<QWidget*>("Huge");
    ASSERT_TRUE(huge);
    // Each stored number lies past a different end: Left at the lowest int gives -MaxCoordinate,
    // Top at the highest gives MaxCoordinate.
    EXPECT_EQ(huge->geometry(), QRect(-MaxCoordinate, MaxCoordinate, MaxExtent, MaxExtent));
    // The stored height of -2147483648 has no positive counterpart in int, so simply negating it
    // would overflow.
    EXPECT_EQ(huge->font().pixelSize(), MaxFontPixels);
}

// A project whose stored numbers lie at the ends of their range, read and
// played as the player does: the splash page, then the main page.
TEST(StoredBounds, AProjectOfExtremeNumbersIsReadAndPlayedWithinBounds)
{
    const TPackedFixture fixture("extremes");
    TPageList pages;
    TAutoRunForm main;
    TCustomHintLabel hintSettings;
    TPlayerProject project(pages, main, hintSettings, fixture.baseFolder());
    TPlayerSession session(pages, &project, fixture.baseFolder(), false);
    main.attachTo(session);
    session.setMainPage(&main);
    project.read(fixture.projectFile());
    // Comes after the read, which is what fills hintSettings.
    installCustomHint(hintSettings, main);

    // Copied while the splash page is up, since it is closed before the checks run. Each default
    // differs from the value expected below, so a splash page that never appeared fails the test.
    struct SplashSeen {
        QSize size;
        bool staying = false;
        int stayInterval = 0;
        int noteWidth = -1;
    } splash;
    QTimer closer;
    // The splash page comes up while the main page is being shown, and its stay of 2147483647 ms
    // would last nearly 25 days. This timer fires in whichever event loop is running, notes the
    // page's numbers and closes it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* page = qobject_cast<TAutoRunForm*>(window);
            if (!page || page == &main || !page->isVisible())
                continue;
            splash = {page->size(), page->stayTimer.isActive(), page->stayTimer.interval(),
                      page->findChild<QWidget*>("Note")->width()};
            page->close();
        }
    });
    closer.start(5);
    main.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isVisible() && !main.awaitsFirstFrame(); }));
    main.grab();

    EXPECT_EQ(splash.size, QSize(1, 1));
    EXPECT_TRUE(splash.staying);
    EXPECT_EQ(splash.stayInterval, most);
    // An object on a page may be 0 wide, whereas the window itself is never less than 1 by 1.
    EXPECT_EQ(splash.noteWidth, 0);
    EXPECT_EQ(main.size(), QSize(MaxExtent, MaxExtent));
    const QWidget* huge = main.findChild<QWidget*>("Huge");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->geometry(), QRect(-MaxCoordinate, MaxCoordinate, MaxExtent, MaxExtent));
    EXPECT_EQ(huge->font().pixelSize(), MaxFontPixels);
    const QWidget* wide = main.findChild<QWidget*>("Wide");
    ASSERT_TRUE(wide);
    EXPECT_LE(wide->width(), MaxExtent);
    const TApplicationHints& hints = TApplicationHints::instance();
    // The two pauses expected here are at the lower bound of 0, and HintShortPause is at the upper
    // bound, the largest int.
    EXPECT_EQ(hints.HintPause, 0);
    EXPECT_EQ(hints.HintHidePause, 0);
    EXPECT_EQ(hints.HintShortPause, most);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.fader.opacity() == 255; }))
        << "a fade with a negative delay still ends";
}

} // namespace
