#pragma once

#include <QMediaPlayer>
#include <QObject>

#include <memory>

class QAudioOutput;
class QVideoFrame;
class QVideoSink;

// One media file played through Qt's media player: the only place that
// makes a QMediaPlayer, gives it a file and makes sense of what it reports
// about the file. Hidden sound players, media panels and clips are thin
// adapters over it.
class TQtPlayback : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool sound = true;  // the file's sound goes to the speakers
        bool video = false; // its pictures come out through frameArrived()
    };
    static constexpr int Once = 1;
    static constexpr int WithoutEnd = QMediaPlayer::Infinite;

    explicit TQtPlayback(Options options);
    ~TQtPlayback() override;

    // Starts opening the file, to be played `loops` times, and returns at
    // once: false, with nothing open, for a missing or unreadable file.
    // Otherwise the playback is open and opened() follows from the event
    // loop. Closing or opening another file first drops that answer.
    bool open(const QString& filePath, int loops = Once);
    void close();
    bool isOpen() const { return m_player != nullptr; }

    // The transport does nothing while nothing is open.
    void play();
    void pause();
    void stop();
    QMediaPlayer::PlaybackState playbackState() const;
    qint64 duration() const;
    qint64 position() const;
    void setPosition(qint64 position);
    // The frames a second the file states; 0 when it states none.
    double frameRate() const;

Q_SIGNALS:
    // The backend has read the file open() started on: it can play it, or
    // it cannot and the playback has closed.
    void opened(bool playable);
    void frameArrived(const QVideoFrame& frame);

private:
    void takeStatus(QMediaPlayer::MediaStatus status);
    // The backend cannot play the file after all: it closes.
    void fail();
    // Lets go of the player; it may be inside one of its own signals.
    void discardPlayer();

    std::unique_ptr<QAudioOutput> m_output; // only with sound
    std::unique_ptr<QVideoSink> m_sink;     // only with video
    // Each file gets a fresh player: a player that failed on one file still
    // reports that failure after the next file was set.
    QMediaPlayer* m_player = nullptr;
    bool m_answerOwed = false; // opened() is still to come for m_player
};
