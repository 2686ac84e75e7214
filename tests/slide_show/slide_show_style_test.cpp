#include "slide_show_fixture.h"

#include "transitions/pic_show.h"
#include "transitions/transition_effects.h"

#include <set>

namespace {

TEST_F(SlideShowTest, ShowModeChoosesTheTransitionOfEachPicture)
{
    struct Case {
        const char* mode;
        int styleBefore;
        int styleAfterTwo;
    };
    const Case cases[] = {
        {"Turn", 171, 171}, {"Turn", 170, 171}, {"Turn", 5, 7}, {"Fixed", 9, 9}, {"turn", 9, 9},
    };
    TPictureFolder pictures(TPictureFolder::threeColours());
    show.loadList(pictures.path());
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.mode) + " " + std::to_string(entry.styleBefore));
        show.ShowMode = QString::fromLatin1(entry.mode);
        show.Style = entry.styleBefore;
        show.first();
        show.next();
        EXPECT_EQ(show.Style, entry.styleAfterTwo);
        EXPECT_EQ(show.picShow()->Style, entry.styleAfterTwo);
    }
}

TEST_F(SlideShowTest, RandomModePicksNumberedTransitions)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    show.loadList(pictures.path());
    show.ShowMode = QStringLiteral("Random");
    std::set<int> styles;
    for (int i = 0; i < 60; ++i) {
        show.next();
        EXPECT_GE(show.Style, 1);
        EXPECT_LE(show.Style, TransitionEffectCount);
        styles.insert(show.Style);
    }
    EXPECT_GT(styles.size(), 1u);
}

TEST_F(SlideShowTest, StyleNameSetsTheNumberOfAKnownTransition)
{
    show.Style = 3;
    show.setStyleName(transitionName(42));
    EXPECT_EQ(show.Style, 42);
    show.setStyleName(QStringLiteral("no such transition"));
    EXPECT_EQ(show.StyleName, QStringLiteral("no such transition"));
    EXPECT_EQ(show.Style, 42);
}

TEST_F(SlideShowTest, PagePreparationTakesTheNumberFromTheNameWhenNoneIsStored)
{
    show.Style = 0;
    show.StyleName = transitionName(17);
    show.prepareForPage(QString());
    EXPECT_EQ(show.Style, 17);

    show.Style = 5;
    show.prepareForPage(QString());
    EXPECT_EQ(show.Style, 5);
}

} // namespace
