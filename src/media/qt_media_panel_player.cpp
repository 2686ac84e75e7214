/*
 * Adapts one playback to a media panel, passing on its frames and its answer about whether a file
 * can play. Stopping only pauses the playback and sets a flag, so state() combines that flag with
 * the real state. The other controls go by state(), and the flag is cleared by play() and close().
 */
#include "qt_media_panel_player.h"

#include <QVideoFrame>

#include <utility>

TQtMediaPanelPlayer::TQtMediaPanelPlayer()
{
    QObject::connect(&m_playback, &TQtPlayback::opened, &m_playback, [this](bool playable) {
        // Emptied before the call, so the receiver is told once and may itself open another file
        // without its new callback being lost.
        if (const OpenResult whenKnown = std::exchange(m_whenKnown, {}))
            whenKnown(playable);
    });
    QObject::connect(&m_playback, &TQtPlayback::frameArrived, &m_playback,
                     [this](const QVideoFrame& frame) { passFrame(frame); });
}

void TQtMediaPanelPlayer::setFrameReceiver(std::function<void(const QImage&)> receiver)
{
    m_frameReceiver = std::move(receiver);
}

void TQtMediaPanelPlayer::passFrame(const QVideoFrame& frame)
{
    if (!m_frameReceiver)
        return;
    const QImage image = frame.toImage();
    if (!image.isNull())
        m_frameReceiver(image);
}

bool TQtMediaPanelPlayer::open(const QString& filePath, OpenResult whenKnown)
{
    close();
    if (!m_playback.open(filePath))
        return false;
    // Storing it after open() is early enough, because the answer comes from the event loop. When
    // open() returns false, the callback is never called.
    m_whenKnown = std::move(whenKnown);
    return true;
}

void TQtMediaPanelPlayer::close()
{
    m_whenKnown = {};
    m_playback.close();
    m_stopped = false;
}

void TQtMediaPanelPlayer::play()
{
    if (!isOpen())
        return;
    m_stopped = false;
    m_playback.play();
}

void TQtMediaPanelPlayer::pauseOrResume()
{
    // A stopped file is not resumed here although it is paused underneath; that takes play().
    switch (state()) {
    case State::Playing:
        m_playback.pause();
        break;
    case State::Paused:
        m_playback.play();
        break;
    case State::Closed:
    case State::Stopped:
        break;
    }
}

void TQtMediaPanelPlayer::pause()
{
    if (state() == State::Playing)
        m_playback.pause();
}

void TQtMediaPanelPlayer::stop()
{
    // Also covers the case where nothing is open.
    if (m_playback.playbackState() == QMediaPlayer::StoppedState)
        return;
    m_playback.pause();
    m_stopped = true;
}

TMediaPanelPlayer::State TQtMediaPanelPlayer::state() const
{
    if (!isOpen())
        return State::Closed;
    if (m_stopped)
        return State::Stopped;
    switch (m_playback.playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    // Reached by an open file that has not been played yet or has run to its end.
    case QMediaPlayer::StoppedState:
        break;
    }
    return State::Stopped;
}

void TQtMediaPanelPlayer::setPosition(qint64 position)
{
    // With a duration of 5000, 7000 becomes 5000 and -3 becomes 0; while the duration is 0, only 0
    // is possible.
    m_playback.setPosition(qBound(qint64(0), position, qMax(qint64(0), m_playback.duration())));
}
