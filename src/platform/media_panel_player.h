#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

// The media device behind a media player panel: opens one file, plays,
// pauses, stops, rewinds and seeks, with positions in milliseconds. Unlike
// the backend's own stop, stopping keeps the position; rewinding is a step
// of its own. The backend is started only when a file is opened.
class TMediaPanelPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Stopped, Playing, Paused };

    // The longest an opening waits for the backend to read the file.
    static constexpr int OpenWaitMs = 5000;

    explicit TMediaPanelPlayer(QObject* parent = nullptr);
    ~TMediaPanelPlayer() override;

    // Frames of the video go to `sink` (which must outlive the player).
    void setVideoSink(QVideoSink* sink);

    // Opens the file and waits, while events go on, until the backend has
    // read it. False, with the device closed, when the file is missing or
    // cannot be played.
    bool open(const QString& filePath);
    void close();
    bool isOpen() const { return m_player != nullptr; }

    void play();
    // Pauses when playing, resumes when paused.
    void pauseOrResume();
    void pause();
    void stop();
    void rewind();

    State state() const;
    qint64 length() const;
    qint64 position() const;
    void setPosition(qint64 position);

private:
    QPointer<QVideoSink> m_sink;
    // Each file gets a fresh backend player: a player that failed on one
    // file still reports that failure after the next file was set.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_stopped = false; // paused underneath, but stopped to its users
};
