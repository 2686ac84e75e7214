// Clips play on their objects as the animation control shows them.
#include "objects/avi_object.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString RedClip = QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi");

TEST(Clips, AnActiveClipPlaysSizesItselfAndDrawsItsFrames)
{
    QWidget page;
    page.resize(200, 200);
    auto* clip = new TMAvi(&page);
    clip->resize(150, 150);
    clip->AutoSize = true;
    clip->FileName = RedClip;
    clip->Active = true;
    clip->Loaded();
    page.show();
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

} // namespace
