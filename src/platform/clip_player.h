#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// The frames of a clip that play, counted from 1; a last frame of 0 is
// the clip's own last frame.
struct TClipRange {
    int firstFrame = 1;
    int lastFrame = 0;

    bool wholeClip() const { return firstFrame <= 1 && lastFrame <= 0; }
};

// Plays the pictures of a silent video clip and hands out each frame, the
// way an animation control shows an AVI clip. The media backend is started
// only when a clip is opened.
class TClipPlayer : public QObject {
    Q_OBJECT
public:
    explicit TClipPlayer(QObject* parent = nullptr);
    ~TClipPlayer() override;

    // Opens and plays the frames `range` of the file; `repetitions` 0 plays
    // them without end.
    void play(const QString& filePath, int repetitions, TClipRange range = {});
    void stop();
    bool isPlaying() const;

    const QImage& frame() const { return m_frame; }

Q_SIGNALS:
    void frameChanged();

private:
    void takeFrame(const QVideoFrame& videoFrame);
    // Whether a frame of a range is shown; leaving the range starts the
    // next round or ends the last one.
    bool inRange(const QVideoFrame& videoFrame);
    // How long a frame of the clip lasts: the clip's rate when the backend
    // reports one, else the frame's own span.
    void learnFrameLength(const QVideoFrame& videoFrame);

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QVideoSink> m_sink;
    QImage m_frame;
    TClipRange m_range;
    int m_repetitions = 0;
    int m_rounds = 0;
    int m_lastShown = 0; // number of the range's frame shown last; 0: none this round
    bool m_seeking = false;
    double m_frameMicros = 0;
};
