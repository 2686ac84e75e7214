#pragma once

#include "services/media_panel_player.h"

#include <QObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// A media panel's device over the Qt media player. The media system is
// started only when a file is opened.
class TQtMediaPanelPlayer : public QObject, public TMediaPanelPlayer {
    Q_OBJECT
public:
    // The longest an opening waits for the backend to read the file.
    static constexpr int OpenWaitMs = 5000;

    TQtMediaPanelPlayer();
    ~TQtMediaPanelPlayer() override;

    void setFrameReceiver(std::function<void(const QImage&)> receiver) override;

    // Waits, while events go on, until the backend has read the file.
    bool open(const QString& filePath) override;
    void close() override;
    bool isOpen() const override { return m_player != nullptr; }

    void play() override;
    void pauseOrResume() override;
    void pause() override;
    void stop() override;

    State state() const override;
    qint64 length() const override;
    qint64 position() const override;
    void setPosition(qint64 position) override;

private:
    void passFrame(const QVideoFrame& frame);

    std::function<void(const QImage&)> m_frameReceiver;
    // The sink and the output outlive the players that play into them.
    std::unique_ptr<QVideoSink> m_sink;
    // Each file gets a fresh backend player: a player that failed on one
    // file still reports that failure after the next file was set.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_stopped = false; // paused underneath, but stopped to its users
};
