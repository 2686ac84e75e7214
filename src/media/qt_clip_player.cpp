#include "qt_clip_player.h"

#include <QTimer>
#include <QVideoFrame>

#include <cmath>

TQtClipPlayer::TQtClipPlayer()
{
    connect(&m_playback, &TQtPlayback::frameArrived, this, &TQtClipPlayer::takeFrame);
    connect(&m_playback, &TQtPlayback::opened, this, [this](bool playable) {
        if (!playable)
            fail();
    });
}

void TQtClipPlayer::setFrameReceiver(std::function<void(const QImage&)> receiver)
{
    m_frameReceiver = std::move(receiver);
}

void TQtClipPlayer::setFailureReceiver(std::function<void()> receiver)
{
    m_failureReceiver = std::move(receiver);
}

void TQtClipPlayer::fail()
{
    if (m_failureReceiver)
        m_failureReceiver();
}

void TQtClipPlayer::play(const QString& filePath, int repetitions, TClipRange range)
{
    m_range = range;
    m_repetitions = repetitions;
    m_rounds = 0;
    m_lastShown = 0;
    m_seeking = false;
    m_frameMicros = 0;
    // A whole clip is repeated by the backend. A range is looped here, frame
    // by frame, over a backend that never stops on its own: seeking back
    // from the clip's very end upsets it.
    const bool whole = range.wholeClip();
    if (!m_playback.open(filePath, whole && repetitions > 0 ? repetitions : TQtPlayback::WithoutEnd))
        return fail();
    m_playback.play();
}

void TQtClipPlayer::stop()
{
    m_playback.stop();
}

bool TQtClipPlayer::isPlaying() const
{
    return m_playback.playbackState() == QMediaPlayer::PlayingState;
}

void TQtClipPlayer::learnFrameLength(const QVideoFrame& videoFrame)
{
    const double rate = m_playback.frameRate();
    if (rate > 0)
        m_frameMicros = 1e6 / rate;
    else if (videoFrame.endTime() > videoFrame.startTime())
        m_frameMicros = double(videoFrame.endTime() - videoFrame.startTime());
}

bool TQtClipPlayer::inRange(const QVideoFrame& videoFrame)
{
    learnFrameLength(videoFrame);
    if (m_frameMicros <= 0 || videoFrame.startTime() < 0)
        return true;
    const auto number =
        static_cast<int>(std::lround(double(videoFrame.startTime()) / m_frameMicros)) + 1;
    if (number == m_lastShown)
        return false; // a seek hands the frame it lands on out twice
    const bool before = number < m_range.firstFrame;
    const bool after = m_range.lastFrame > 0 && number > m_range.lastFrame;
    const bool wrapped = m_lastShown > 0 && number < m_lastShown;
    if (!before && !after && !wrapped) {
        m_seeking = false;
        m_lastShown = number;
        return true;
    }
    if (m_seeking)
        return false;
    if (m_lastShown > 0) { // a round of the range has been shown
        ++m_rounds;
        m_lastShown = 0;
        if (m_repetitions > 0 && m_rounds >= m_repetitions) {
            m_playback.pause();
            return false;
        }
    }
    if (before || after) {
        m_seeking = true;
        // Seeking from inside the frame's own signal stalls the backend.
        const qint64 to = std::llround((m_range.firstFrame - 1) * m_frameMicros / 1000.0);
        QTimer::singleShot(0, this, [this, to] { m_playback.setPosition(to); });
        return false;
    }
    m_lastShown = number;
    return true;
}

void TQtClipPlayer::takeFrame(const QVideoFrame& videoFrame)
{
    if (!m_range.wholeClip() && !inRange(videoFrame))
        return;
    if (!m_frameReceiver)
        return;
    const QImage image = videoFrame.toImage();
    if (!image.isNull())
        m_frameReceiver(image);
}
