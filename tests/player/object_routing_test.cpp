// The page hands its objects' mouse events to the hover rules and the
// action runner.
#include "player_rig.h"

#include "controls/video_panel.h"
#include "objects/label_object.h"
#include "objects/media_player_object.h"
#include "objects/memo_object.h"
#include "services/refusal_notice.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void enter(QWidget& object)
{
    // The event is made by hand so that hovering does not depend on the real pointer. Its three
    // positions are local, in the window and on the screen.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), object.mapToGlobal(QPointF(2, 2)));
    // sendEvent returns after the event has been handled, so a test can check the effects on its
    // next line.
    QApplication::sendEvent(&object, &event);
}

void leave(QWidget& object)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&object, &event);
}

TEST(ObjectRouting, HoverShowsACommentWithSoundsAndAClickRunsTheAction)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    auto* memo = new TMMemo(&main);
    memo->CommentName = "Notes";
    // Shown again once the pointer leaves the label. The label finds this memo by its CommentName,
    // and notes against Notes shows that letter case is ignored.
    memo->TextBack = "Hover a line";
    auto* label = new TMLabel(&main);
    label->setGeometry(10, 10, 120, 20);
    label->comments.CommentText = "Opens the manual";
    label->comments.CommentViewer = "notes";
    label->sounds.SoundType = "Sound3";
    label->sounds.SoundDownType = "Sound4";
    label->click.ClickAction = "Show Message";
    label->click.Files = "Manual";
    rig.show(main);

    // The order matters: the comment is checked while the pointer is inside, and the click comes
    // before the leave that restores the memo's own text.
    enter(*label);
    EXPECT_TRUE(memo->toPlainText().startsWith("Opens the manual"));
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    leave(*label);
    EXPECT_EQ(memo->toPlainText(), "Hover a line");
    EXPECT_EQ(rig.sounds.played, QStringList({"Sound3", "Sound4"}))
        << "enter and press; release and leave have no sound";
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, "Manual");
}

TEST(ObjectRouting, CursorFilesOutsideTheDiscAreRefusedAndTheVisitorIsToldOnce)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TPlayerRig::settingsOf(main).CursorFile = "\\..\\page.cur";
    // Two labels name the same refused file and must cause one notice between them; the page's own
    // cursor file differs and causes the second.
    for (int i = 0; i < 2; ++i) {
        auto* label = new TMLabel(&main);
        label->CursorFile = "\\Cursors\\..\\..\\hand.cur";
    }
    rig.show(main);
    QStringList told;
    for (const auto& shown : rig.messages.shown)
        told.append(shown.text);
    // Sorting makes the check independent of the order in which the page and its labels load their
    // cursors.
    told.sort();
    EXPECT_EQ(told, QStringList({outsideDiscNotice("\\..\\page.cur"),
                                 outsideDiscNotice("\\Cursors\\..\\..\\hand.cur")}));
}

TEST(ObjectRouting, APressThatEndsOutsideTheObjectIsNoClick)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    auto* label = new TMLabel(&main);
    label->setGeometry(10, 10, 120, 20);
    label->click.ClickAction = "Show Message";
    rig.show(main);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    // The label is 120 wide, so x = 300 lies outside it. A click needs both the press and the
    // release within the object.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(300, 5));
    EXPECT_TRUE(rig.messages.shown.empty());
}

// The control bar of a media player works the media; only its picture
// area is the object.
TEST(ObjectRouting, AMediaPlayerIsClickedOnItsPictureNotOnItsControlBar)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    auto* player = new TMMediaPlayer(&main);
    player->setGeometry(10, 10, 180, 180);
    player->click.ClickAction = "Show Message";
    rig.show(main);
    // The button is found by its place in the control bar, so a change to the bar's layout may put
    // another widget, or none, at this point.
    QWidget* fullScreenButton = player->controlBar()->childAt(90, 10);
    ASSERT_TRUE(fullScreenButton);
    QTest::mouseClick(fullScreenButton, Qt::LeftButton);
    EXPECT_TRUE(rig.messages.shown.empty());
    // Without a position mouseClick aims at the centre of the widget. The count of one below comes
    // from this click alone, as the list was empty just before.
    QTest::mouseClick(player->videoPanel(), Qt::LeftButton);
    EXPECT_EQ(rig.messages.shown.size(), 1u);
}

} // namespace
