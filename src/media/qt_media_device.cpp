#include "qt_media_device.h"

#include <QFileInfo>
#include <QUrl>

TQtMediaDevice::TQtMediaDevice()
{
    m_player.setAudioOutput(&m_output);
    // The backend finds out only after opening that it cannot read a file;
    // it then reports playing although nothing plays.
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::InvalidMedia)
                             close();
                     });
}

bool TQtMediaDevice::open()
{
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable()) {
        close();
        return false;
    }
    m_player.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

void TQtMediaDevice::play()
{
    if (!m_player.source().isEmpty())
        m_player.play();
}

void TQtMediaDevice::pause()
{
    switch (m_player.playbackState()) {
    case QMediaPlayer::PlayingState:
        m_player.pause();
        break;
    case QMediaPlayer::PausedState:
        m_player.play();
        break;
    case QMediaPlayer::StoppedState:
        break;
    }
}

// Stopping rewinds as well.
void TQtMediaDevice::stop()
{
    m_player.stop();
}

void TQtMediaDevice::close()
{
    m_player.stop();
    m_player.setSource(QUrl());
}

bool TQtMediaDevice::isPlaying() const
{
    return m_player.playbackState() == QMediaPlayer::PlayingState;
}
