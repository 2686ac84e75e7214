/*
 * Checks which transition number the slide show ends up with, by setting Style, ShowMode or
 * StyleName and then stepping through pictures or preparing a page. Style is the shared state:
 * stepping may rewrite it, and a known name overwrites it.
 */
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
    // Turn adds one for each picture shown and stops at 171, so 5 becomes 7 after first and next,
    // while 170 reaches 171 and stays there. Fixed keeps the number, and so does turn in lower
    // case.
    const Case cases[] = {
        {"Turn", 171, 171}, {"Turn", 170, 171}, {"Turn", 5, 7}, {"Fixed", 9, 9}, {"turn", 9, 9},
    };
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.loadList(pictures.path());
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.mode) + " " + std::to_string(entry.styleBefore));
        m_show.ShowMode = QString::fromLatin1(entry.mode);
        m_show.Style = entry.styleBefore;
        m_show.first();
        m_show.next();
        EXPECT_EQ(m_show.Style, entry.styleAfterTwo);
        EXPECT_EQ(m_show.picShow()->Style, entry.styleAfterTwo);
    }
}

TEST_F(SlideShowTest, RandomModePicksNumberedTransitions)
{
    TPictureFolder pictures(TPictureFolder::threeColours());
    m_show.loadList(pictures.path());
    m_show.ShowMode = QStringLiteral("Random");
    std::set<int> styles;
    for (int i = 0; i < 60; ++i) {
        m_show.next();
        EXPECT_GE(m_show.Style, 1);
        EXPECT_LE(m_show.Style, TransitionEffectCount);
        styles.insert(m_show.Style);
    }
    EXPECT_GT(styles.size(), 1u);
}

TEST_F(SlideShowTest, StyleNameSetsTheNumberOfAKnownTransition)
{
    m_show.Style = 3;
    m_show.setStyleName(transitionName(42));
    EXPECT_EQ(m_show.Style, 42);
    m_show.setStyleName(QStringLiteral("no such transition"));
    EXPECT_EQ(m_show.StyleName, QStringLiteral("no such transition"));
    EXPECT_EQ(m_show.Style, 42);
}

TEST_F(SlideShowTest, PagePreparationTakesTheNumberFromTheNameWhenNoneIsStored)
{
    m_show.Style = 0;
    m_show.StyleName = transitionName(17);
    m_show.prepareForPage(QString());
    EXPECT_EQ(m_show.Style, 17);

    // StyleName still holds the name of 17, so keeping 5 shows that a stored number wins over the
    // name.
    m_show.Style = 5;
    m_show.prepareForPage(QString());
    EXPECT_EQ(m_show.Style, 5);
}

} // namespace
