/*
 * Checks the calculation that places an image button's picture and caption. A table row supplies a
 * layout, a caption size and a slide, the test fills in the measures, and the rectangle and point
 * that come back must match exactly. No widget or painter takes part, so the rows pin down the
 * integer arithmetic alone. A second test leaves the picture out and looks at the caption only.
 */
#include "controls/image_button_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PlaceCase {
    const char* name;
    int layout;
    QSize captionSize;
    // Pixels by which the contents move right and down; 0 is a button at rest.
    int slide;
    QRect picture;
    QPoint caption;
};

} // namespace

// The 100 × 40 button with a 32 × 32 picture, margin 4 and spacing 4.
TEST(ImageButtonGeometry, PlacesPictureAndCaptionByLayout)
{
    const QSize caption(30, 14);
    // The sideways rows add up from an edge: left puts the caption at 4 + 32 + 4 = 40, right puts
    // the picture at 100 - 4 - 32 = 64 and the caption at 64 - 4 - 30 = 30. The stacked rows use
    // neither margin nor spacing.
    const std::vector<PlaceCase> cases{
        {"left", bbsImageLeft, caption, 0, {4, 4, 32, 32}, {40, 13}},
        {"left, sliding", bbsImageLeft, caption, 2, {6, 6, 32, 32}, {42, 15}},
        {"right", bbsImageRight, caption, 0, {64, 4, 32, 32}, {30, 13}},
        {"right, sliding", bbsImageRight, caption, 2, {66, 6, 32, 32}, {32, 15}},
        // Picture and caption are 46 high together: the block starts above
        // the button.
        {"top", bbsImageTop, caption, 0, {34, -3, 32, 32}, {35, 29}},
        {"top, sliding: the caption moves twice",
         bbsImageTop,
         caption,
         2,
         {36, -1, 32, 32},
         {37, 33}},
        {"bottom", bbsImageBottom, caption, 0, {34, 11, 32, 32}, {35, -3}},
        {"bottom, sliding: the picture moves twice",
         bbsImageBottom,
         caption,
         2,
         {36, 15, 32, 32},
         {37, -1}},
        {"middle", bbsImageMiddle, caption, 0, {34, 4, 32, 32}, {35, 13}},
        {"middle, sliding", bbsImageMiddle, caption, 2, {36, 6, 32, 32}, {37, 15}},
        {"stretch", bbsImageStretch, caption, 0, {0, 0, 100, 40}, {35, 13}},
        {"stretch, sliding: the picture stays",
         bbsImageStretch,
         caption,
         2,
         {0, 0, 100, 40},
         {37, 15}},
        // -7 / 2 is -3, not -4, and 33 / 2 is 16.
        {"odd negative half truncates toward zero",
         bbsImageTop,
         QSize(31, 15),
         0,
         {34, -3, 32, 32},
         {34, 29}},
        {"wider caption than the button",
         bbsImageMiddle,
         QSize(121, 14),
         0,
         {34, 4, 32, 32},
         {-10, 13}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TImageButtonMeasures measures;
        measures.control = QSize(100, 40);
        measures.picture = QSize(32, 32);
        measures.caption = c.captionSize;
        measures.margin = 4;
        measures.spacing = 4;
        measures.slide = c.slide;
        const TImageButtonPlaces places = imageButtonPlaces(c.layout, measures);
        EXPECT_EQ(places.picture, c.picture);
        EXPECT_EQ(places.caption, c.caption);
    }
}

TEST(ImageButtonGeometry, WithoutPictureTheCaptionKeepsMarginAndSpacing)
{
    // The picture size stays unset and takes up no width, yet both distances still count: 5 + 3 =
    // 8 from the left, 100 - 5 - 3 - 30 = 62 from the right.
    TImageButtonMeasures measures;
    measures.control = QSize(100, 40);
    measures.caption = QSize(30, 14);
    measures.margin = 5;
    measures.spacing = 3;
    EXPECT_EQ(imageButtonPlaces(bbsImageLeft, measures).caption, QPoint(8, 13));
    EXPECT_EQ(imageButtonPlaces(bbsImageRight, measures).caption, QPoint(62, 13));
}
