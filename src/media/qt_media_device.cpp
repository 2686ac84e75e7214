/*
 * Makes pause a toggle: a playing file pauses, a paused one resumes, and with nothing playing or
 * paused it has no effect.
 */
#include "qt_media_device.h"

void TQtMediaDevice::pause()
{
    switch (m_playback.playbackState()) {
    case QMediaPlayer::PlayingState:
        m_playback.pause();
        break;
    case QMediaPlayer::PausedState:
        m_playback.play();
        break;
    case QMediaPlayer::StoppedState:
        break;
    }
}

bool TQtMediaDevice::isPlaying() const
{
    return m_playback.playbackState() == QMediaPlayer::PlayingState;
}
