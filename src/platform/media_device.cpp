/*
 * Supplies the media device: by default one built on QMediaPlayer, or whatever an installed
 * factory makes. The file name is only remembered until open() hands it to the player. A file Qt
 * cannot read is noticed after open() has returned and then closes the device by itself.
 */
#include "media_device.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class PlayerMediaDevice : public TMediaDevice {
public:
    PlayerMediaDevice()
    {
        m_player.setAudioOutput(&m_output);
        // The backend finds out only after opening that it cannot read a
        // file; it then reports playing although nothing plays.
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia)
                                 close();
                         });
    }

    void setFileName(const QString& filePath) override { m_fileName = filePath; }

    bool open() override
    {
        const QFileInfo file(m_fileName);
        if (!file.isFile() || !file.isReadable()) {
            close();
            return false;
        }
        // The path is made absolute because fromLocalFile() would turn a relative one into a
        // relative URL. Returning true means that the file is readable, not that it can be
        // decoded.
        m_player.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        return true;
    }

    void play() override
    {
        // After a failed open() or a close() the source is empty, and play() does nothing.
        if (!m_player.source().isEmpty())
            m_player.play();
    }

    // This is a toggle: a second call resumes, and a stopped device stays stopped.
    void pause() override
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
    void stop() override { m_player.stop(); }

    void close() override
    {
        m_player.stop();
        m_player.setSource(QUrl());
    }

    bool isPlaying() const override
    {
        return m_player.playbackState() == QMediaPlayer::PlayingState;
    }

private:
    QString m_fileName;
    // The output outlives the player that plays into it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

TMediaDeviceFactory& currentFactory()
{
    static TMediaDeviceFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<TMediaDevice> createMediaDevice()
{
    // Passing an empty factory to setMediaDeviceFactory() brings the default device back.
    if (currentFactory())
        return currentFactory()();
    return std::make_unique<PlayerMediaDevice>();
}

void setMediaDeviceFactory(TMediaDeviceFactory factory)
{
    currentFactory() = std::move(factory);
}
