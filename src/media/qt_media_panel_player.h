#pragma once

#include "qt_playback.h"
#include "services/media_panel_player.h"

// A media panel's device over the Qt media player. The media system is
// started only when a file is opened.
class TQtMediaPanelPlayer : public TMediaPanelPlayer {
public:
    TQtMediaPanelPlayer();

    void setFrameReceiver(std::function<void(const QImage&)> receiver) override;

    bool open(const QString& filePath, OpenResult whenKnown) override;
    void close() override;
    bool isOpen() const override { return m_playback.isOpen(); }

    void play() override;
    void pauseOrResume() override;
    void pause() override;
    void stop() override;

    State state() const override;
    qint64 length() const override { return m_playback.duration(); }
    qint64 position() const override { return m_playback.position(); }
    void setPosition(qint64 position) override;

private:
    void passFrame(const QVideoFrame& frame);

    TQtPlayback m_playback{{.sound = true, .video = true}};
    std::function<void(const QImage&)> m_frameReceiver;
    OpenResult m_whenKnown; // of the file opened last
    bool m_stopped = false; // paused underneath, but stopped to its users
};
