#pragma once

#include "services/media_panel_player.h"

#include <QMediaPlayer>
#include <QObject>

#include <memory>

class QAudioOutput;
class QVideoFrame;
class QVideoSink;

// A media panel's device over the Qt media player. The media system is
// started only when a file is opened.
class TQtMediaPanelPlayer : public QObject, public TMediaPanelPlayer {
    Q_OBJECT
public:
    TQtMediaPanelPlayer();
    ~TQtMediaPanelPlayer() override;

    void setFrameReceiver(std::function<void(const QImage&)> receiver) override;

    bool open(const QString& filePath, OpenResult whenKnown) override;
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
    // Answers the open still owed once the backend has finished reading.
    void takeStatus(QMediaPlayer::MediaStatus status);

    std::function<void(const QImage&)> m_frameReceiver;
    // The sink and the output outlive the players that play into them.
    std::unique_ptr<QVideoSink> m_sink;
    // Each file gets a fresh backend player: a player that failed on one
    // file still reports that failure after the next file was set.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    OpenResult m_whenKnown; // set while an open waits for the backend
    bool m_stopped = false; // paused underneath, but stopped to its users
};
