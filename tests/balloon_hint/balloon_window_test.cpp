/*
 * Runs the balloon on real widgets: synthetic mouse events go to a form, the application-wide hint
 * object picks the control whose tool tip applies, and the hint window opens, is placed and later
 * hides. The fixture builds the form, a child and the hint component; tests then show the form,
 * move the mouse and wait for the window where timers are involved. The capture tests at the end
 * check how the picture of the form under the balloon is obtained. A display with a primary screen
 * is needed.
 */
#include "controls/application_hints.h"
#include "controls/balloon_capture.h"
#include "controls/custom_hint.h"
#include "controls/new_hint_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

const QRgb formColour = qRgb(0, 128, 0);
const QRgb childColour = qRgb(0, 0, 200);

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

void paintWith(QWidget& widget, QRgb colour)
{
    // Without this a child widget would leave its background to the parent, and the palette colour
    // set below would not appear.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(colour));
    widget.setPalette(palette);
}

void moveMouse(QWidget& widget, QPoint local)
{
    QMouseEvent move(QEvent::MouseMove, local, widget.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivered directly and handled before the call returns. The real cursor does not move, and
    // the event reaches the given widget even where a child covers that point.
    QApplication::sendEvent(&widget, &move);
}

TApplicationHints& application()
{
    return TApplicationHints::instance();
}

// A green 300 × 200 form with a tool tip and a blue child without one; the
// balloon is installed with the shortest pause.
class BalloonWindow : public ::testing::Test {
protected:
    BalloonWindow()
    {
        paintWith(m_form, formColour);
        m_form.setToolTip(QStringLiteral("Hello"));
        paintWith(*m_child, childColour);
        m_child->setGeometry(250, 150, 50, 50);
        m_hint->setHintPauseTime(1);
        m_hint->setHintShortPauseTime(1);
        // A minute, so the balloon cannot time out during a test that expects it to stay.
        m_hint->setHintHidePauseTime(60000);
    }

    void showFormAt(QPoint topLeft)
    {
        m_form.setGeometry(QRect(topLeft, QSize(300, 200)));
        m_form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
    }

    // Asks anew on every call because the hint window can be replaced; gives null if there is none
    // or it is of another type.
    TNewHint* balloon() const { return dynamic_cast<TNewHint*>(application().hintWindow()); }

    // Must stay ahead of the two pointers, whose objects take it as parent in their initialisers.
    // The form deletes both with itself.
    QWidget m_form;
    QWidget* m_child = new QWidget(&m_form);
    TCustomhint* m_hint = new TCustomhint(&m_form);
};

struct EdgeCase {
    const char* name;
    QPoint formOffset; // from the screen's top left; negative: from its right
    QPoint mouse;      // in the form
    THintDirection expected;
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BalloonAtScreenEdges : public BalloonWindow,
                             public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BalloonAtScreenEdges, OpensWhereItFitsOverWhatLiesUnderIt)
{
    const EdgeCase& c = GetParam();
    const QRect screen = screenArea();
    // A negative x puts the 300 wide form flush with the right screen edge. The mouse at 290 in
    // the form is then 10 columns from that edge, too close for a balloon opening to the right.
    const QPoint offset(c.formOffset.x() < 0 ? screen.width() - 300 : c.formOffset.x(),
                        c.formOffset.y());
    showFormAt(screen.topLeft() + offset);
    moveMouse(m_form, c.mouse);
    ASSERT_NE(balloon(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return balloon()->isVisible(); }));

    const QPoint mouse = m_form.mapToGlobal(c.mouse);
    // The text rectangle without shadow and tail; placeBalloon adds the room for those itself.
    const QRect hintRect = balloon()->CalcHintRect(screen.width(), QStringLiteral("Hello"));
    EXPECT_EQ(balloon()->direction(), c.expected);
    EXPECT_EQ(balloon()->geometry(), placeBalloon(hintRect.size(), mouse, hdUpRight, screen).rect);

    const QImage shot = balloon()->grab().toImage();
    // The pixel positions below are in widget units, so the picture must have one pixel per unit.
    // A scaled display gives a larger picture and stops the test here.
    ASSERT_EQ(shot.size(), balloon()->size());
    const int bodyTop = isUpward(c.expected) ? 0 : 15;
    EXPECT_EQ(QColor(shot.pixel(0, bodyTop)), QColor(formColour)) << "corner shows the form";
    // The middle column keeps clear of the rounded corners and, for the down directions, of the
    // tail opening near one end of this edge.
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, bodyTop)), QColor(Qt::red)) << "top edge";
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, bodyTop + 1)), QColor(Qt::yellow)) << "fill";
}

INSTANTIATE_TEST_SUITE_P(Screen, BalloonAtScreenEdges,
                         ::testing::Values(EdgeCase{"Middle", {200, 200}, {100, 100}, hdUpRight},
                                           EdgeCase{"RightEdge", {-1, 200}, {290, 100}, hdUpLeft},
                                           EdgeCase{"TopEdge", {200, 0}, {100, 5}, hdDownRight},
                                           EdgeCase{
                                               "TopRightCorner", {-1, 0}, {290, 5}, hdDownLeft}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(BalloonWindow, GoesAfterTheHidePause)
{
    showFormAt(screenArea().topLeft() + QPoint(200, 200));
    m_hint->setHintHidePauseTime(1);
    moveMouse(m_form, {100, 100});
    // With a hide pause of 1 the window may appear and vanish between two polls, so this waits for
    // the direction and a non-null balloon() rather than for visibility.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return balloon()->direction() == hdUpRight && !balloon()->balloon().isNull(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon()->isVisible(); }));
}

TEST_F(BalloonWindow, AClickTakesItAwayAtOnce)
{
    showFormAt(screenArea().topLeft() + QPoint(200, 200));
    moveMouse(m_form, {100, 100});
    EXPECT_TRUE(QTest::qWaitFor([&] { return balloon()->isVisible(); }));
    QTest::mousePress(&m_form, Qt::LeftButton, {}, {100, 100});
    // Checked without waiting: the window must hide while the press is being handled. The hide
    // pause of a minute rules out the timer.
    EXPECT_FALSE(balloon()->isVisible());
}

TEST_F(BalloonWindow, FollowsTheNearestToolTipUpTheParents)
{
    showFormAt(screenArea().topLeft() + QPoint(200, 200));
    // The point lies in the child, which covers (250, 150) to (299, 199). It has no tool tip yet,
    // so the form's applies; once it has one, the same move must pick the child.
    moveMouse(m_form, {260, 160});
    EXPECT_EQ(application().hintControl(), &m_form);
    m_child->setToolTip(QStringLiteral("Child"));
    moveMouse(m_form, {260, 160});
    EXPECT_EQ(application().hintControl(), m_child);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_form, &leave);
    EXPECT_EQ(application().hintControl(), nullptr);
}

TEST_F(BalloonWindow, ReplacesThePlatformsToolTip)
{
    showFormAt(screenArea().topLeft() + QPoint(200, 200));
    QHelpEvent help(QEvent::ToolTip, {10, 10}, m_form.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&m_form, &help);
    EXPECT_FALSE(QToolTip::isVisible());

    // A deleted child leaves its parent's list, so the form will not delete it a second time. The
    // same event must now bring up Qt's own tool tip.
    delete m_hint;
    QApplication::sendEvent(&m_form, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    // The tool tip belongs to the whole application and would otherwise stay up into the next
    // test.
    QToolTip::hideText();
}

TEST(BalloonCapture, RendersTheFormUnderTheMouseWithItsBackgroundAround)
{
    QWidget form;
    paintWith(form, formColour);
    QWidget* child = new QWidget(&form);
    paintWith(*child, childColour);
    child->setGeometry(0, 0, 20, 20);
    form.setGeometry(QRect(screenArea().topLeft() + QPoint(100, 100), QSize(100, 100)));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const QImage inside =
        renderFormArea(QRect(form.mapToGlobal(QPoint(10, 10)), QSize(30, 30)), formUnder(child));
    // Pixel (0, 0) is the form's point (10, 10), inside the 20 × 20 child; pixel (15, 15) is (25,
    // 25), beyond it.
    EXPECT_EQ(QColor(inside.pixel(0, 0)), QColor(childColour));
    EXPECT_EQ(QColor(inside.pixel(15, 15)), QColor(formColour));

    // Starts 10 columns left of the form: pixel 0 lies outside and gets the form's background,
    // pixel 15 is the form's column 5, inside the child.
    const QImage across =
        renderFormArea(QRect(form.mapToGlobal(QPoint(-10, 5)), QSize(20, 5)), &form);
    EXPECT_EQ(QColor(across.pixel(0, 0)), QColor(formColour)) << "left of the form";
    EXPECT_EQ(QColor(across.pixel(15, 0)), QColor(childColour));
}

TEST(BalloonCapture, FindsTheFormUpToFourParentsAway)
{
    QWidget form;
    QWidget* widget = &form;
    for (int level = 0; level < 5; ++level)
        widget = new QWidget(widget);
    // The loop ends five levels below the form, so the parent is four below. One level more and
    // the search gives up and takes the active window, which this form, never shown, is not.
    QWidget* fourBelow = widget->parentWidget();
    EXPECT_EQ(formUnder(fourBelow), &form);
    EXPECT_EQ(formUnder(widget), QApplication::activeWindow());
    EXPECT_EQ(formUnder(&form), &form);
}

} // namespace
