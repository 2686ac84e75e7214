/*
 * Plays a clip into a video sink, keeps the latest frame as an image and announces it with
 * frameChanged(); the first play() makes the player and sink and later calls reuse them, so stop()
 * and isPlaying() have to check that they exist.
 */
#include "clip_player.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

TClipPlayer::TClipPlayer(QObject* parent)
    : QObject(parent)
{
}

TClipPlayer::~TClipPlayer() = default;

void TClipPlayer::play(const QString& filePath, int repetitions)
{
    if (!m_player) {
        m_player = std::make_unique<QMediaPlayer>();
        m_sink = std::make_unique<QVideoSink>();
        m_player->setVideoSink(m_sink.get());
        connect(m_sink.get(), &QVideoSink::videoFrameChanged, this,
                [this](const QVideoFrame& videoFrame) {
                    QImage image = videoFrame.toImage();
                    // A frame that cannot be converted leaves the previous picture standing and
                    // sends no signal.
                    if (image.isNull())
                        return;
                    m_frame = std::move(image);
                    Q_EMIT frameChanged();
                });
    }
    m_player->setLoops(repetitions > 0 ? repetitions : QMediaPlayer::Infinite);
    m_player->setSource(QUrl::fromLocalFile(filePath));
    m_player->play();
}

void TClipPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

bool TClipPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}
