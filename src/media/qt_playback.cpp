#include "qt_playback.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include <utility>

TQtPlayback::TQtPlayback(Options options)
{
    if (options.sound)
        m_output = std::make_unique<QAudioOutput>();
    if (options.video) {
        m_sink = std::make_unique<QVideoSink>();
        connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &TQtPlayback::frameArrived);
    }
}

TQtPlayback::~TQtPlayback()
{
    discardPlayer();
}

bool TQtPlayback::open(const QString& filePath, int loops)
{
    close();
    const QFileInfo file(filePath);
    if (!file.isFile() || !file.isReadable())
        return false;
    m_player = new QMediaPlayer;
    m_player->setAudioOutput(m_output.get());
    m_player->setVideoSink(m_sink.get());
    m_player->setLoops(loops);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &TQtPlayback::takeStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            fail();
    });
    m_answerOwed = true;
    // The backend reads the file in the background and tells only then
    // whether it can play it.
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (m_player->mediaStatus() != QMediaPlayer::LoadingMedia) {
        // Decided at once: the answer still comes from the event loop.
        QTimer::singleShot(0, m_player, [this, player = m_player] {
            if (player == m_player)
                takeStatus(player->mediaStatus());
        });
    }
    return true;
}

void TQtPlayback::close()
{
    discardPlayer();
}

void TQtPlayback::takeStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::InvalidMedia:
        fail();
        break;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
        break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        if (std::exchange(m_answerOwed, false))
            Q_EMIT opened(true);
        break;
    }
}

void TQtPlayback::fail()
{
    // Without this the backend would go on reporting a playing state
    // although nothing plays.
    const bool answerOwed = m_answerOwed;
    discardPlayer();
    if (answerOwed)
        Q_EMIT opened(false);
}

void TQtPlayback::discardPlayer()
{
    m_answerOwed = false;
    if (!m_player)
        return;
    QMediaPlayer* player = std::exchange(m_player, nullptr);
    player->disconnect(this);
    player->stop();
    // The output and the sink serve the next player; deletion waits for the
    // event loop, since this may run inside one of the player's signals.
    player->setAudioOutput(nullptr);
    player->setVideoSink(nullptr);
    player->deleteLater();
}

void TQtPlayback::play()
{
    if (m_player)
        m_player->play();
}

void TQtPlayback::pause()
{
    if (m_player)
        m_player->pause();
}

void TQtPlayback::stop()
{
    if (m_player)
        m_player->stop();
}

QMediaPlayer::PlaybackState TQtPlayback::playbackState() const
{
    return m_player ? m_player->playbackState() : QMediaPlayer::StoppedState;
}

qint64 TQtPlayback::duration() const
{
    return m_player ? m_player->duration() : 0;
}

qint64 TQtPlayback::position() const
{
    return m_player ? m_player->position() : 0;
}

void TQtPlayback::setPosition(qint64 position)
{
    if (m_player)
        m_player->setPosition(position);
}

double TQtPlayback::frameRate() const
{
    return m_player ? m_player->metaData().value(QMediaMetaData::VideoFrameRate).toDouble() : 0;
}
