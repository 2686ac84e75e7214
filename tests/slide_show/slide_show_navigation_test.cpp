/*
 * Drives a TMySlideShow through loading, stepping and playing, and checks it by its position, its
 * buttons and the pictures it reports as shown. Pictures come from a temporary folder, loaded by
 * loadList or, when PicPath is set, by prepareForPage. With threeColours the positions 0, 1 and 2
 * are a.png, b.png and c.png, and -1 means that none is chosen yet. Playing needs the event loop,
 * so those tests wait in qWaitFor until enough pictures were recorded.
 */
#include "slide_show_fixture.h"

#include "transitions/pic_show.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

using Operations = std::function<void(TMySlideShow&)>;

TEST_F(SlideShowTest, PlayShowsThePicturesInTurnAndWraps)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    // PicPath is given relative to a base folder and with backslashes: with pictures in /tmp/x the
    // base is /tmp and the path \x\, and prepareForPage must turn that into /tmp/x/.
    const QString base = QFileInfo(pictures.path()).path();
    m_show.PicPath = u'\\' + QDir(pictures.path()).dirName() + u'\\';
    m_show.Play = true;
    m_show.prepareForPage(base);

    EXPECT_EQ(m_show.PicPath, pictures.folder());
    EXPECT_TRUE(m_show.isRunning());
    EXPECT_TRUE(m_show.bar()->playButton()->isChecked());
    EXPECT_TRUE(m_shown.empty()); // the first picture waits one interval

    // One more than the three pictures, so that the step from the last back to the first is seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_shown.size() >= 4; }));
    const Shown expected[] = {
        {0, "1/3", "a.png"}, {1, "2/3", "b.png"}, {2, "3/3", "c.png"}, {0, "1/3", "a.png"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_shown[i].index, expected[i].index);
        EXPECT_EQ(m_shown[i].counter, expected[i].counter);
        EXPECT_EQ(m_shown[i].name, expected[i].name);
    }
}

TEST_F(SlideShowTest, ButtonsFollowThePosition)
{
    struct Case {
        const char* what;
        Operations operations;
        int index;
        const char* enabled;
    };
    // Stepping back wraps and stepping forward does not: previous at 0 goes to 2, but next at 2
    // stays there. With nothing shown yet, next goes to 0 and previous to 2. The previous button
    // is off at the first picture all the same, although calling previous there wraps.
    const Case cases[] = {
        {"loaded", [](TMySlideShow&) {}, -1, "play next last"},
        {"first", [](TMySlideShow& s) { s.first(); }, 0, "play next last"},
        {"next before any", [](TMySlideShow& s) { s.next(); }, 0, "play next last"},
        {"previous before any", [](TMySlideShow& s) { s.previous(); }, 2, "play first previous"},
        {"last", [](TMySlideShow& s) { s.last(); }, 2, "play first previous"},
        {"first, next",
         [](TMySlideShow& s) {
             s.first();
             s.next();
         },
         1, "play first previous next last"},
        {"first, previous",
         [](TMySlideShow& s) {
             s.first();
             s.previous();
         },
         2, "play first previous"},
        {"last, next",
         [](TMySlideShow& s) {
             s.last();
             s.next();
         },
         2, "play first previous"},
        {"last, previous",
         [](TMySlideShow& s) {
             s.last();
             s.previous();
         },
         1, "play first previous next last"},
    };
    TPictureFolder pictures(TPictureFolder::threeColours());
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        // The show is shared by all cases, and loading sets its position back to -1. Otherwise
        // "next before any" would start from the 0 left by the case before and end at 1.
        m_show.loadList(pictures.path());
        m_show.updateButtons();
        entry.operations(m_show);
        EXPECT_EQ(m_show.currentIndex(), entry.index);
        EXPECT_EQ(enabledButtons(), QString::fromLatin1(entry.enabled));
        EXPECT_TRUE(m_show.bar()->isEnabled());
        EXPECT_TRUE(m_show.picturePanel()->isEnabled());
    }
}

TEST_F(SlideShowTest, NextAtTheLastPictureShowsItAgain)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.loadList(pictures.path());
    m_show.last();
    m_show.next();
    // The second entry shows that next reports the picture anew instead of doing nothing.
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[1].index, 2);
    EXPECT_EQ(m_shown[1].name, QStringLiteral("c.png"));
    EXPECT_FALSE(m_show.bar()->nextButton()->isEnabled());
    EXPECT_FALSE(m_show.bar()->lastButton()->isEnabled());
}

TEST_F(SlideShowTest, StepsStopThePlay)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.loadList(pictures.path());
    for (const Operations& step :
         {Operations(&TMySlideShow::first), Operations(&TMySlideShow::previous),
          Operations(&TMySlideShow::next), Operations(&TMySlideShow::last)}) {
        m_show.start();
        step(m_show);
        EXPECT_FALSE(m_show.isRunning());
        EXPECT_FALSE(m_show.bar()->playButton()->isChecked());
    }
}

TEST_F(SlideShowTest, OnePictureStaysAtTheFirstWithTheButtonsOff)
{
    struct Case {
        const char* what;
        Operations operation;
        size_t shownCount;
    };
    const Case cases[] = {
        {"first", &TMySlideShow::first, 0},
        {"previous", &TMySlideShow::previous, 1},
        {"next", &TMySlideShow::next, 1},
        {"last", &TMySlideShow::last, 1},
    };
    TPictureFolder pictures({{"only.png", Qt::yellow}});
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        m_show.loadList(pictures.path());
        // Emptied after loading, so that only pictures shown by the step itself are counted.
        m_shown.clear();
        entry.operation(m_show);
        EXPECT_EQ(m_show.currentIndex(), 0);
        EXPECT_EQ(m_shown.size(), entry.shownCount);
        EXPECT_EQ(enabledButtons(), QString());
        // enabledButtons leaves this button out, so it is checked by itself.
        EXPECT_TRUE(m_show.bar()->fullScreenButton()->isEnabled());
    }
}

TEST_F(SlideShowTest, PlayWithOnePictureShowsItAgainAndAgain)
{
    TPictureFolder pictures({{"only.png", Qt::yellow}});
    m_show.loadList(pictures.path());
    m_show.start();
    // Two records prove that the play goes on when there is no other picture to move to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_shown.size() >= 2; }));
    for (const Shown& each : m_shown)
        EXPECT_EQ(each.counter, QStringLiteral("1/1"));
}

TEST_F(SlideShowTest, ANegativeStoredIntervalStillMovesOn)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.Interval = -1000;
    // The fixture has already called Loaded with its own interval of 20, so it is called again
    // with the negative one in place.
    m_show.Loaded();
    m_show.loadList(pictures.path());
    m_show.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_shown.size() >= 3; }));
}

TEST_F(SlideShowTest, FolderWithoutPicturesWarnsOncePerLoadingAndKeepsTheList)
{
    TPictureFolder empty({});
    QFile note(empty.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    m_show.loadList(empty.path());
    ASSERT_EQ(m_messages.shown.size(), 1u);
    // The folder is named with its closing separator although loadList got it without one.
    EXPECT_EQ(m_messages.shown[0].text,
              empty.folder() + QStringLiteral("\n\rdoes not contain any supported image file"));
    EXPECT_EQ(m_messages.shown[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(m_messages.shown[0].icon, TMessageIcon::Warning);
    EXPECT_EQ(m_messages.shown[0].buttons, TMessageButtons::Ok);
    EXPECT_TRUE(m_show.pictureList().isEmpty());
    EXPECT_FALSE(m_show.bar()->isEnabled());
    EXPECT_EQ(enabledButtons(), QString());

    m_show.next();
    EXPECT_EQ(m_show.currentIndex(), -1);
    EXPECT_TRUE(m_shown.empty());

    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.loadList(pictures.path());
    m_show.loadList(empty.path());
    // Two in all: one from the first load, none from the good folder and one from the second empty
    // load, which leaves the three pictures listed.
    EXPECT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_show.pictureList(), QStringList({QStringLiteral("a.png"), QStringLiteral("b.png"),
                                                 QStringLiteral("c.png")}));
}

TEST_F(SlideShowTest, ListHoldsPictureFilesSortedByNameWhateverTheirCase)
{
    TPictureFolder pictures({{"b.PNG", Qt::red}, {"C.bmp", Qt::green}, {"a.jpg", Qt::blue}});
    QFile other(pictures.filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    m_show.loadList(pictures.folder());
    // By plain character codes the capital C would come first; ignoring case gives a, b, C. The
    // ending is matched without regard to case too, as b.PNG shows.
    EXPECT_EQ(m_show.pictureList(), QStringList({QStringLiteral("a.jpg"), QStringLiteral("b.PNG"),
                                                 QStringLiteral("C.bmp")}));
}

TEST_F(SlideShowTest, MissingFolderLeavesTheShowEmpty)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.PicPath = QStringLiteral("\\not there\\");
    m_show.Play = true;
    m_show.prepareForPage(pictures.path());
    // Unlike a folder without pictures, a missing one is passed over without a message; the path
    // is emptied and Play does not start anything.
    EXPECT_EQ(m_show.PicPath, QString());
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_FALSE(m_show.isRunning());
    EXPECT_FALSE(m_show.bar()->isEnabled());
    EXPECT_EQ(enabledButtons(), QString());

    m_show.loadList(pictures.filePath(QStringLiteral("not there")));
    EXPECT_TRUE(m_show.pictureList().isEmpty());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(SlideShowTest, PagePreparationShowsThePictureAreaAndHidesTheName)
{
    m_show.Loaded();
    // isVisibleTo asks whether the label would appear if the show did, since the show itself is
    // never opened here.
    EXPECT_TRUE(m_show.captionLabel()->isVisibleTo(&m_show));
    EXPECT_FALSE(m_show.picShow()->isVisibleTo(&m_show));
    m_show.setCursor(Qt::PointingHandCursor);
    m_show.prepareForPage(QString());
    EXPECT_FALSE(m_show.captionLabel()->isVisibleTo(&m_show));
    EXPECT_TRUE(m_show.picShow()->isVisibleTo(&m_show));
    EXPECT_EQ(m_show.picShow()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SlideShowTest, DesignSwitchesTheBarAndThePicturesOff)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.Design = true;
    m_show.Loaded();
    m_show.loadList(pictures.path());
    m_show.first();
    EXPECT_FALSE(m_show.bar()->isEnabled());
    EXPECT_FALSE(m_show.picturePanel()->isEnabled());
    // Asked relative to the bar, so each button has to be off by itself and not just through the
    // disabled bar.
    for (const QToolButton* button : m_show.bar()->findChildren<QToolButton*>())
        EXPECT_FALSE(button->isEnabledTo(m_show.bar()));
}

TEST_F(SlideShowTest, UnreadablePictureKeepsThePictureBefore)
{
    TPictureFolder pictures({{"a.png", Qt::red}});
    // Listed because of its name, although its content cannot be read as an image.
    QFile broken(pictures.filePath(QStringLiteral("b.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    m_show.loadList(pictures.path());
    m_show.first();
    m_show.next();
    EXPECT_EQ(m_show.bar()->namePanel()->text(), QStringLiteral("b.png"));
    EXPECT_EQ(m_show.bar()->counterPanel()->text(), QStringLiteral("2/2"));
    // Name and counter have moved on to b.png, while the picture area still holds the red of
    // a.png.
    EXPECT_EQ(m_show.picShow()->shownPicture().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(SlideShowTest, EndOfATransitionShowsTheNewPicture)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    // The fixture's 100 ends a transition on its first frame; a smaller step leaves one running to
    // wait for.
    m_show.Step = 20;
    m_show.prepareForPage(QString());
    m_show.show();
    m_show.loadList(pictures.path());
    for (const auto& [step, colour] :
         {std::pair{Operations(&TMySlideShow::first), QColor(Qt::red)},
          std::pair{Operations(&TMySlideShow::last), QColor(Qt::blue)}}) {
        step(m_show);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_show.picShow()->isBusy(); }));
        // grab paints the widget as it stands, so this checks what is drawn once the transition is
        // over and not just what is stored.
        EXPECT_EQ(m_show.picShow()->grab().toImage().pixelColor(8, 6), colour);
    }
}

} // namespace
