#pragma once

#include "services/media_device.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// A hidden sound player over the Qt media player.
class TQtMediaDevice : public TMediaDevice {
public:
    TQtMediaDevice();

    void setFileName(const QString& filePath) override { m_fileName = filePath; }
    bool open() override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;

private:
    QString m_fileName;
    // The output outlives the player that plays into it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};
