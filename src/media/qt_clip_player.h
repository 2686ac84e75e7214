#pragma once

#include "qt_playback.h"
#include "services/clip_player.h"

// A clip player over the Qt media player. The media system is started only
// when a clip is first played.
class TQtClipPlayer : public QObject, public TClipPlayer {
    Q_OBJECT
public:
    TQtClipPlayer();

    void setFrameReceiver(std::function<void(const QImage&)> receiver) override;
    void setFailureReceiver(std::function<void()> receiver) override;
    void play(const QString& filePath, int repetitions, TClipRange range = {}) override;
    void stop() override;
    bool isPlaying() const override;

private:
    void takeFrame(const QVideoFrame& videoFrame);
    void fail();
    // Whether a frame of a range is shown; leaving the range starts the
    // next round or ends the last one.
    bool inRange(const QVideoFrame& videoFrame);
    // How long a frame of the clip lasts: the clip's rate when the backend
    // reports one, else the frame's own span.
    void learnFrameLength(const QVideoFrame& videoFrame);

    TQtPlayback m_playback{{.sound = false, .video = true}};
    std::function<void(const QImage&)> m_frameReceiver;
    std::function<void()> m_failureReceiver;
    TClipRange m_range;
    int m_repetitions = 0;
    int m_rounds = 0;
    int m_lastShown = 0; // number of the range's frame shown last; 0: none this round
    bool m_seeking = false;
    double m_frameMicros = 0;
};
