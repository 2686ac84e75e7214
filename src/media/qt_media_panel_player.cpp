#include "qt_media_panel_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

TQtMediaPanelPlayer::TQtMediaPanelPlayer() = default;

TQtMediaPanelPlayer::~TQtMediaPanelPlayer() = default;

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
    const QFileInfo file(filePath);
    if (!file.isFile() || !file.isReadable())
        return false;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    if (!m_sink) {
        m_sink = std::make_unique<QVideoSink>();
        connect(m_sink.get(), &QVideoSink::videoFrameChanged, this,
                &TQtMediaPanelPlayer::passFrame);
    }
    m_player->setVideoSink(m_sink.get());
    m_whenKnown = std::move(whenKnown);
    // The backend reads the file in the background and tells only then
    // whether it can play it.
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            &TQtMediaPanelPlayer::takeStatus);
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (m_player->mediaStatus() != QMediaPlayer::LoadingMedia) {
        // Decided already: the answer still comes from the event loop, as
        // callers are promised.
        QTimer::singleShot(0, m_player.get(), [this] { takeStatus(m_player->mediaStatus()); });
    }
    return true;
}

void TQtMediaPanelPlayer::takeStatus(QMediaPlayer::MediaStatus status)
{
    if (!m_whenKnown || status == QMediaPlayer::LoadingMedia)
        return;
    const OpenResult whenKnown = std::exchange(m_whenKnown, {});
    const bool playable = status != QMediaPlayer::InvalidMedia && status != QMediaPlayer::NoMedia;
    if (!playable) {
        // Called from the player's own signal, which must not delete it;
        // it lets go of the output and the sink, which may go first.
        QMediaPlayer* failed = m_player.release();
        failed->disconnect(this);
        failed->setAudioOutput(nullptr);
        failed->setVideoSink(nullptr);
        failed->deleteLater();
        close();
    }
    whenKnown(playable);
}

void TQtMediaPanelPlayer::close()
{
    m_whenKnown = {};
    m_player.reset();
    m_output.reset();
    m_stopped = false;
}

void TQtMediaPanelPlayer::play()
{
    if (!m_player)
        return;
    m_stopped = false;
    m_player->play();
}

void TQtMediaPanelPlayer::pauseOrResume()
{
    switch (state()) {
    case State::Playing:
        m_player->pause();
        break;
    case State::Paused:
        m_player->play();
        break;
    case State::Closed:
    case State::Stopped:
        break;
    }
}

void TQtMediaPanelPlayer::pause()
{
    if (state() == State::Playing)
        m_player->pause();
}

void TQtMediaPanelPlayer::stop()
{
    if (!m_player || m_player->playbackState() == QMediaPlayer::StoppedState)
        return;
    m_player->pause();
    m_stopped = true;
}

TMediaPanelPlayer::State TQtMediaPanelPlayer::state() const
{
    if (!m_player)
        return State::Closed;
    if (m_stopped)
        return State::Stopped;
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return State::Stopped;
}

qint64 TQtMediaPanelPlayer::length() const
{
    return m_player ? m_player->duration() : 0;
}

qint64 TQtMediaPanelPlayer::position() const
{
    return m_player ? m_player->position() : 0;
}

void TQtMediaPanelPlayer::setPosition(qint64 position)
{
    if (m_player)
        m_player->setPosition(qBound(qint64(0), position, qMax(qint64(0), m_player->duration())));
}
