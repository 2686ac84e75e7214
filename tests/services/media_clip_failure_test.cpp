// The plugin's clip player tells when a clip cannot be played.
#include "media/qt_clip_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(QtClipPlayer, TellsWhenAClipCannotBePlayed)
{
    QTemporaryDir folder;
    QFile noise(folder.filePath("noise.avi"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    // The file exists and can be read but holds no video, so the failure shows only once playing
    // is tried.
    noise.write(QByteArray(4096, 'x'));
    noise.close();
    TQtClipPlayer clip;
    int failures = 0;
    clip.setFailureReceiver([&] { ++failures; });

    clip.play(folder.filePath("absent.avi"), 1);
    EXPECT_EQ(failures, 1) << "a missing file is refused at once";
    clip.play(noise.fileName(), 1);
    // The count runs on from the missing file: one failure then and one now make two.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures == 2; }, 10000));
    EXPECT_FALSE(clip.isPlaying());
}

} // namespace
