/*
 * Checks the geometry of the slide show's bar: six buttons in a row from the left edge, then two
 * panels of equal width that end at the right edge. The bar is tested alone at fixed widths, and
 * then inside a slide show that is resized, where it must stay at the bottom with the picture
 * panel directly above.
 */
#include "controls/my_slide_show.h"
#include "controls/slide_show_bar.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(SlideShowBar, ButtonsSitSideBySideInTheirOrder)
{
    TSlideShowBar bar;
    const QToolButton* buttons[] = {bar.playButton(), bar.firstButton(), bar.previousButton(),
                                    bar.nextButton(), bar.lastButton(),  bar.fullScreenButton()};
    int expectedLeft = 0;
    for (const QToolButton* button : buttons) {
        EXPECT_EQ(button->x(), expectedLeft);
        EXPECT_FALSE(button->icon().isNull());
        expectedLeft += button->width();
    }
}

TEST(SlideShowBar, PanelsShareTheRoomRightOfTheButtons)
{
    struct Case {
        int barWidth;
        QRect counter;
        QRect name;
    };
    // The buttons end at 6 * 22 = 132; each panel is (width - 132 - 10) / 2.
    const Case cases[] = {
        {178, QRect(139, 2, 18, 18), QRect(160, 2, 18, 18)},
        {300, QRect(139, 2, 79, 18), QRect(221, 2, 79, 18)},
        {301, QRect(140, 2, 79, 18), QRect(222, 2, 79, 18)},
        {142, QRect(139, 2, 0, 18), QRect(142, 2, 0, 18)},
    };
    // The name panel ends at the right edge and the counter sits 3 pixels to its left. For 178
    // each is (178 - 132 - 10) / 2 = 18 wide, giving 178 - 18 = 160 and 160 - 3 - 18 = 139. At 301
    // the odd pixel goes to the left of the counter, and at 142 no width is left.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.barWidth);
        TSlideShowBar bar;
        // Qt holds back resize events for hidden widgets, so the bar must be shown before it is
        // resized.
        bar.show();
        bar.resize(entry.barWidth, bar.height());
        EXPECT_EQ(bar.counterPanel()->geometry(), entry.counter);
        EXPECT_EQ(bar.namePanel()->geometry(), entry.name);
        EXPECT_EQ(bar.namePanel()->geometry().right(), entry.barWidth - 1);
    }
}

TEST(SlideShowBar, FollowsTheWidthOfItsSlideShow)
{
    TMySlideShow show;
    show.show();
    // The widths grow and then shrink, so the bar has to follow in both directions.
    for (const int width : {180, 420, 260}) {
        SCOPED_TRACE(width);
        show.resize(width, 200);
        const TSlideShowBar& bar = *show.bar();
        EXPECT_EQ(bar.width(), show.contentsRect().width());
        EXPECT_EQ(bar.y() + bar.height(), show.contentsRect().bottom() + 1);
        EXPECT_EQ(bar.namePanel()->geometry().right(), bar.width() - 1);
        EXPECT_EQ(bar.namePanel()->width(),
                  (bar.width() - 6 * TSlideShowBar::ButtonWidth - 10) / 2);
        EXPECT_EQ(show.picturePanel()->geometry().bottom() + 1, bar.y());
    }
}

} // namespace
