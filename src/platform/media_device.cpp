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
        player_.setAudioOutput(&output_);
        // The backend finds out only after opening that it cannot read a
        // file; it then reports playing although nothing plays.
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia)
                                 close();
                         });
    }

    void setFileName(const QString& filePath) override { fileName_ = filePath; }

    bool open() override
    {
        const QFileInfo file(fileName_);
        if (!file.isFile() || !file.isReadable()) {
            close();
            return false;
        }
        player_.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        return true;
    }

    void play() override
    {
        if (!player_.source().isEmpty())
            player_.play();
    }

    void pause() override
    {
        switch (player_.playbackState()) {
        case QMediaPlayer::PlayingState:
            player_.pause();
            break;
        case QMediaPlayer::PausedState:
            player_.play();
            break;
        case QMediaPlayer::StoppedState:
            break;
        }
    }

    // Stopping rewinds as well.
    void stop() override { player_.stop(); }

    void close() override
    {
        player_.stop();
        player_.setSource(QUrl());
    }

    bool isPlaying() const override
    {
        return player_.playbackState() == QMediaPlayer::PlayingState;
    }

private:
    QString fileName_;
    // The output outlives the player that plays into it.
    QAudioOutput output_;
    QMediaPlayer player_;
};

TMediaDeviceFactory& currentFactory()
{
    static TMediaDeviceFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<TMediaDevice> createMediaDevice()
{
    if (currentFactory())
        return currentFactory()();
    return std::make_unique<PlayerMediaDevice>();
}

void setMediaDeviceFactory(TMediaDeviceFactory factory)
{
    currentFactory() = std::move(factory);
}
