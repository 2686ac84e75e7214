// A page readies its slide shows and media players as it shows, and stops
// what plays when it closes.
#include "player_rig.h"

#include "objects/media_player_object.h"
#include "objects/slide_show_object.h"
#include "services/media_panel_player.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void writePicture(const QString& path, QColor colour)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
}

TEST(PageMedia, ASlideShowFindsItsFolderUnderTheBaseFolderAndPlays)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    QDir(rig.baseFolder.path()).mkpath("Pics");
    writePicture(rig.baseFolder.filePath("Pics/a.png"), Qt::red);
    writePicture(rig.baseFolder.filePath("Pics/b.png"), Qt::blue);
    auto* show = new TMSlideShow(&main);
    show->PicPath = QStringLiteral("\\Pics");
    show->Play = true;
    show->Interval = 20;
    auto* lost = new TMSlideShow(&main);
    lost->PicPath = QStringLiteral("\\Nowhere");
    rig.show(main);

    EXPECT_EQ(show->pictureList().size(), 2);
    EXPECT_TRUE(show->isRunning());
    EXPECT_TRUE(QDir(show->PicPath) == QDir(rig.baseFolder.filePath("Pics")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return show->currentIndex() == 1; }));
    EXPECT_TRUE(lost->PicPath.isEmpty());
    EXPECT_FALSE(lost->isRunning());
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(PageMedia, AMediaPlayerPlaysAtOnceAndPausesWhenThePageCloses)
{
    TPlayerRig rig;
    TAutoRunForm& main = rig.addPage("MainPage");
    TAutoRunForm& sub = rig.addPage("SubPage", "Sub");
    QDir(rig.baseFolder.path()).mkpath("Media");
    QFile::copy(QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi"),
                rig.baseFolder.filePath("Media/clip.avi"));
    auto* player = new TMMediaPlayer(&sub);
    player->Files = QStringLiteral("\\Media\\clip.avi");
    player->AutoPlay = true;
    player->AutoRewind = true; // the clip is short
    auto* missing = new TMMediaPlayer(&sub);
    missing->Files = QStringLiteral("\\Media\\none.avi");
    missing->AutoPlay = true;
    rig.show(main);
    rig.show(sub);

    const auto playing = [&] {
        return player->mediaPlayer().state() == TMediaPanelPlayer::State::Playing;
    };
    EXPECT_TRUE(QTest::qWaitFor(playing));
    // The panel takes its playing state from its position timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->MPlaying; }));
    EXPECT_FALSE(missing->MPlaying);
    EXPECT_FALSE(missing->mediaPlayer().isOpen());

    sub.close();
    EXPECT_EQ(player->mediaPlayer().state(), TMediaPanelPlayer::State::Paused);
    // Closing it once more must not resume the paused player.
    rig.show(sub);
    ASSERT_TRUE(QTest::qWaitFor(playing)) << "showing the page again opens the file again";
    player->pause();
    EXPECT_EQ(player->mediaPlayer().state(), TMediaPanelPlayer::State::Paused);
    sub.close();
    EXPECT_EQ(player->mediaPlayer().state(), TMediaPanelPlayer::State::Paused);
}

} // namespace
