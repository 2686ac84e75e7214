/*
 * Checks the layout rules of the picture show without any widget: how a style name changes the fit
 * flags, where those flags place a picture, and which pixels the rendered scene gets from the
 * background and the picture. The scene tests render small images and probe single pixels that
 * tell the layouts apart.
 */
#include "transitions/pic_show_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(PicShowFit, DisplayStyleNamesSetTheFitAndOtherNamesKeepIt)
{
    struct Case {
        const char* name;
        TPicShowFit expected;
    };
    // Starting with every flag set shows that a known style also clears the flags it does not use,
    // and that an unknown name, including "center" in lower case, changes nothing.
    const TPicShowFit before{true, true, true};
    const Case cases[] = {
        {"Normal", {false, false, false}},
        {"Stretch", {false, true, false}},
        {"Center", {false, false, true}},
        {"AutoSize", {true, false, false}},
        {"center", before},
        {"", before},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        TPicShowFit fit = before;
        applyDisplayStyle(fit, QString::fromLatin1(entry.name));
        EXPECT_EQ(fit, entry.expected);
    }
}

TEST(PicShowFit, PicturePlacementFollowsTheFit)
{
    struct Case {
        const char* style;
        QRect expected;
    };
    // The area is 100 x 80 and the picture 40 x 20, so centring gives (100 - 40) / 2 = 30 and (80
    // - 20) / 2 = 30. Stretch takes the whole area.
    const Case cases[] = {
        {"Normal", QRect(0, 0, 40, 20)},
        {"AutoSize", QRect(0, 0, 40, 20)},
        {"Center", QRect(30, 30, 40, 20)},
        {"Stretch", QRect(0, 0, 100, 80)},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.style);
        TPicShowFit fit;
        applyDisplayStyle(fit, QString::fromLatin1(entry.style));
        EXPECT_EQ(picturePlacement(QSize(100, 80), QSize(40, 20), fit), entry.expected);
    }
}

TEST(PicShowScene, BackgroundPictureIsLaidOutAsAsked)
{
    struct Case {
        TPicShowBackground layout;
        QPoint probe;
        QColor expected;
    };
    // A centred 10 x 10 tile covers pixels 10 to 19 of the 30 x 30 area, so (15, 15) hits it and
    // (1, 1) does not. Only repeated tiles reach (25, 25) without scaling.
    const Case cases[] = {
        {TPicShowBackground::None, QPoint(15, 15), Qt::black},
        {TPicShowBackground::Tiled, QPoint(25, 25), Qt::green},
        {TPicShowBackground::Stretched, QPoint(1, 1), Qt::green},
        {TPicShowBackground::Centered, QPoint(15, 15), Qt::green},
        {TPicShowBackground::Centered, QPoint(1, 1), Qt::black},
    };
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::green);
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.layout));
        TPicShowScene scene;
        scene.backImage = tile;
        scene.backLayout = entry.layout;
        const QImage drawn = renderScene(QSize(30, 30), scene, QImage());
        EXPECT_EQ(drawn.pixelColor(entry.probe), entry.expected);
    }
}

TEST(PicShowScene, PictureLiesOverTheBackground)
{
    TPicShowScene scene;
    scene.backColor = Qt::white;
    // The third flag centres the picture on pixels 10 to 19, which leaves (2, 2) to the background
    // colour.
    scene.fit = {false, false, true};
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage drawn = renderScene(QSize(30, 30), scene, picture);
    EXPECT_EQ(drawn.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(2, 2), QColor(Qt::white));
}

} // namespace
