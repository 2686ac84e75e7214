// What a page's media objects show once it is known that media cannot play
// on this machine.
#include "controls/media_button_bar.h"
#include "controls/my_avi.h"
#include "controls/my_media_player.h"
#include "services/media_awaited_backend.h"
#include "services/media_panel_player.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counts only pixels of exactly pure red; a blended shade at the edge of a line does not count.
int redPixels(const QImage& picture)
{
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            red += picture.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    return red;
}

// Media objects of a page made while the choice of backend is still open,
// which then falls on silence.
class WhereMediaCannotPlay : public ::testing::Test {
protected:
    // The earlier backend is bound before the body installs the new one, so the destructor can put
    // it back. The empty files make sure that a missing file is not why nothing plays.
    WhereMediaCannotPlay()
        : m_before(mediaBackend())
    {
        installMediaBackend(&backend);
        QFile(base.filePath("tune.wav")).open(QIODevice::WriteOnly);
        QFile(base.filePath("ball.avi")).open(QIODevice::WriteOnly);
    }
    ~WhereMediaCannotPlay() override { installMediaBackend(&m_before); }

    // The tests call choose() themselves, so the callable handed over here has nothing to do.
    TAwaitedMediaBackend backend{[] {}};
    QTemporaryDir base;

private:
    TMediaBackend& m_before;
};

TEST_F(WhereMediaCannotPlay, AMediaPanelShowsItsFileNameAndOffersNothing)
{
    TMyMediaPlayer panel;
    // The caption later shows this text unchanged, backslash included, and not the path below the
    // base folder.
    panel.Files = QStringLiteral("\\tune.wav");
    panel.AutoPlay = true;
    panel.Loaded();
    panel.prepareForPage(base.path());
    panel.openForPage();
    EXPECT_TRUE(panel.captionLabel()->isHidden());
    // The spy is attached after openForPage() and before choose(), so the one signal it counts
    // belongs to the choice.
    QSignalSpy opened(&panel, &TMyMediaPlayer::opened);

    backend.choose(silentMediaBackend());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened.first().at(0).toBool());
    EXPECT_FALSE(panel.captionLabel()->isHidden());
    EXPECT_EQ(panel.captionLabel()->text(), "\\tune.wav");
    EXPECT_FALSE(panel.bar()->isEnabled());
    EXPECT_EQ(panel.bar()->enabledButtons(), TMediaButtonBar::Buttons());

    // Asking again after the refusal must not bring the panel back to life.
    panel.runMediaOperation(TMediaOperation::Play);
    EXPECT_FALSE(panel.MPlaying) << "the page's rules see a panel that does not play";
    EXPECT_EQ(panel.mediaPlayer().state(), TMediaPanelPlayer::State::Closed);
}

TEST_F(WhereMediaCannotPlay, AClipShowsACrossedOutFrameUntilItStops)
{
    TMyAviG clip;
    clip.resize(40, 30);
    clip.Active = true;
    clip.FileName = base.filePath("ball.avi");
    clip.Loaded();
    EXPECT_TRUE(clip.isPlaying()) << "as far as anyone knows yet";
    EXPECT_EQ(redPixels(clip.grab().toImage()), 0);

    backend.choose(silentMediaBackend());
    EXPECT_FALSE(clip.isPlaying());
    const QImage placeholder = clip.grab().toImage();
    // The clip is 40 by 30, so its last column is 39 and its last row 29.
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29)})
        EXPECT_EQ(placeholder.pixelColor(corner), QColor(Qt::red)) << corner.x() << "," << corner.y();
    // A frame one pixel wide has 2 * (40 + 30) - 4 = 136 pixels, as the corners are shared. More
    // than 140 therefore needs the cross as well.
    EXPECT_GT(redPixels(placeholder), 2 * (40 + 30));

    // Loading again with Active off has to take the placeholder away.
    clip.Active = false;
    clip.Loaded();
    EXPECT_EQ(redPixels(clip.grab().toImage()), 0);
}

} // namespace
