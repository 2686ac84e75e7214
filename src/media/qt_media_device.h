#pragma once

#include "qt_playback.h"
#include "services/media_device.h"

// A hidden sound player over the Qt media player.
class TQtMediaDevice : public TMediaDevice {
public:
    void setFileName(const QString& filePath) override { m_fileName = filePath; }
    // A file the backend finds it cannot play closes the device later.
    bool open() override { return m_playback.open(m_fileName); }
    void play() override { m_playback.play(); }
    void pause() override;
    // Stopping rewinds as well.
    void stop() override { m_playback.stop(); }
    void close() override { m_playback.close(); }
    bool isPlaying() const override;

private:
    QString m_fileName;
    TQtPlayback m_playback{{.sound = true, .video = false}};
};
