// Clips play on their objects as the animation control shows them.
#include "objects/avi_object.h"
#include "services/clip_player.h"
#include "services/media_backend.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString RedClip = QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi");
// Five frames a second: red, green, blue, white.
const QString FourColours = QStringLiteral(QUILL_FIXTURES "/media/four_colours.avi");

enum class TShade { Red, Green, Blue, White, Other };

// Judges a frame by its centre pixel alone. High is above 180 and low below 80, which leaves room
// for the loss of a video codec: (200, 60, 60) still counts as Red, while (200, 120, 60) falls
// between the bands and is Other.
TShade shadeOf(const QImage& frame)
{
    const QColor c = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    const auto high = [](int v) { return v > 180; };
    const auto low = [](int v) { return v < 80; };
    if (high(c.red()) && high(c.green()) && high(c.blue()))
        return TShade::White;
    if (high(c.red()) && low(c.green()) && low(c.blue()))
        return TShade::Red;
    if (low(c.red()) && high(c.green()) && low(c.blue()))
        return TShade::Green;
    if (low(c.red()) && low(c.green()) && high(c.blue()))
        return TShade::Blue;
    return TShade::Other;
}

TEST(Clips, AnActiveClipPlaysSizesItselfAndDrawsItsFrames)
{
    QWidget page;
    page.resize(200, 200);
    auto* clip = new TMAvi(&page);
    clip->resize(150, 150);
    clip->AutoSize = true;
    clip->FileName = RedClip;
    clip->Active = true;
    // Loaded() comes after the fields are set, here and again once Active is cleared below,
    // because the test relies on it to put them into effect.
    clip->Loaded();
    page.show();
    // Going from 150 × 150 to 32 × 24 shows that the clip was opened and measured. The assertion
    // ends the test on a timeout, since (16, 12) is the middle only at that size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clip->size() == QSize(32, 24); }, 5000));
    const QColor middle = clip->grab().toImage().pixelColor(16, 12);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);

    clip->Active = false;
    clip->Loaded();
    EXPECT_FALSE(clip->isPlaying());
}

TEST(Clips, AClipWithoutAFileOrInactiveShowsNothing)
{
    QWidget page;
    auto* clip = new TMAvi(&page);
    clip->resize(40, 40);
    clip->Active = true;
    clip->Loaded();
    EXPECT_FALSE(clip->isPlaying());
    clip->FileName = RedClip;
    clip->Active = false;
    clip->Loaded();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->size(), QSize(40, 40));
}

// Ranges inside the clip and up to its end; each plays twice.
TEST(Clips, ARangeOfFramesPlaysOnlyThoseFramesAndRepeatsThem)
{
    // Frames count from 1 and a last frame of 0 stands for the end of the clip, so {3, 0} covers
    // frames 3 and 4, blue and white.
    const struct {
        TClipRange range;
        QList<TShade> played;
        QList<TShade> never;
    } cases[] = {
        {{2, 3}, {TShade::Green, TShade::Blue}, {TShade::Red, TShade::White}},
        {{3, 0}, {TShade::Blue, TShade::White}, {TShade::Red, TShade::Green}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TClipPlayer> clip = mediaBackend().createClipPlayer();
        QList<TShade> shown;
        // The receiver is set before play() so that the first frame cannot be missed.
        clip->setFrameReceiver([&](const QImage& frame) { shown.append(shadeOf(frame)); });
        clip->play(FourColours, 2, c.range);
        // Four frames are two passes of two. Waiting for the stop as well shows that no third pass
        // begins.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clip->isPlaying() && shown.size() >= 4; }, 8000))
            << c.range.firstFrame;
        EXPECT_EQ(shown, c.played + c.played) << c.range.firstFrame;
        for (TShade absent : c.never)
            EXPECT_FALSE(shown.contains(absent)) << c.range.firstFrame;
    }
}

TEST(Clips, TheWholeClipShowsEveryFrame)
{
    const std::unique_ptr<TClipPlayer> clip = mediaBackend().createClipPlayer();
    QList<TShade> shown;
    clip->setFrameReceiver([&](const QImage& frame) { shown.append(shadeOf(frame)); });
    clip->play(FourColours, 1);
    // White is the clip's last frame, so the others must have arrived by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.contains(TShade::White); }, 8000));
    EXPECT_EQ(shown.first(), TShade::Red);
    EXPECT_TRUE(shown.contains(TShade::Green));
    EXPECT_TRUE(shown.contains(TShade::Blue));
}

} // namespace
