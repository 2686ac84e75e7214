// The one wrapper over Qt's media player: what it accepts at once, what only
// the backend can tell, and which answers reach its users.
#include "media/qt_playback.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoFrame>

#include <gtest/gtest.h>

namespace {

const QString RedClip = QStringLiteral(QUILL_FIXTURES "/media/red_clip.avi");

class Playback : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is local to this function, so it is flushed and closed before a test opens it
        // for playing.
        QFile file(m_noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4000, 'x'));
    }

    QTemporaryDir m_folder;
    // Its initialiser uses the folder, so it has to be declared after m_folder; likewise the spy
    // below comes after the player it connects to.
    const QString m_noise = m_folder.filePath("noise.avi");
    TQtPlayback m_playback{{.sound = false, .video = true}};
    QSignalSpy m_opened{&m_playback, &TQtPlayback::opened};
};

TEST_F(Playback, RefusesAMissingFileAtOnceWithoutAnAnswerToWaitFor)
{
    EXPECT_FALSE(m_playback.open(m_folder.filePath("gone.avi")));
    EXPECT_FALSE(m_playback.isOpen());
    // Playing after a refused file must do nothing, not start or wait for something.
    m_playback.play();
    EXPECT_EQ(m_playback.playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(Playback, ClosesAFileOnlyOnceTheBackendHasFoundItCannotPlayIt)
{
    ASSERT_TRUE(m_playback.open(m_noise));
    EXPECT_TRUE(m_playback.isOpen()) << "nobody can tell yet";
    EXPECT_TRUE(m_opened.isEmpty()) << "answers come from the event loop";
    // Asked for before the answer is known, so the refusal has to cancel a pending play as well.
    m_playback.play();
    ASSERT_TRUE(m_opened.wait(10000));
    EXPECT_EQ(m_opened.takeFirst(), QVariantList{false});
    EXPECT_FALSE(m_playback.isOpen());
    EXPECT_EQ(m_playback.playbackState(), QMediaPlayer::StoppedState);
}

TEST_F(Playback, OpensAPlayableFileAndHandsOutItsFrames)
{
    // Connected before the file is opened, so that no early frame goes unnoticed.
    QSignalSpy frames(&m_playback, &TQtPlayback::frameArrived);
    ASSERT_TRUE(m_playback.open(RedClip));
    ASSERT_TRUE(m_opened.wait(10000));
    EXPECT_EQ(m_opened.takeFirst(), QVariantList{true});
    EXPECT_GT(m_playback.duration(), 0);
    m_playback.play();
    EXPECT_TRUE(frames.wait(10000));
    EXPECT_EQ(frames.first().first().value<QVideoFrame>().size(), QSize(32, 24));
    EXPECT_EQ(m_playback.playbackState(), QMediaPlayer::PlayingState);
}

TEST_F(Playback, AnswersOnlyForTheFileOpenedLast)
{
    // The two files have opposite answers, so the value tells whose answer came: false can only
    // belong to the noise, opened last.
    ASSERT_TRUE(m_playback.open(RedClip));
    ASSERT_TRUE(m_playback.open(m_noise));
    ASSERT_TRUE(m_opened.wait(10000));
    EXPECT_EQ(m_opened.takeFirst(), QVariantList{false});
    EXPECT_TRUE(m_opened.isEmpty()) << "the clip opened first has no answer any more";

    ASSERT_TRUE(m_playback.open(m_noise));
    // Closing in between must drop the pending false; otherwise it would arrive ahead of the
    // clip's true.
    m_playback.close();
    ASSERT_TRUE(m_playback.open(RedClip));
    ASSERT_TRUE(m_opened.wait(10000));
    EXPECT_EQ(m_opened.takeFirst(), QVariantList{true});
    EXPECT_TRUE(m_opened.isEmpty()) << "a closed file has no answer any more";
    EXPECT_TRUE(m_playback.isOpen());
}

} // namespace
