#pragma once

#include <QImage>
#include <QString>

#include <functional>

// The frames of a clip that play, counted from 1; a last frame of 0 is
// the clip's own last frame.
struct TClipRange {
    int firstFrame = 1;
    int lastFrame = 0;

    bool wholeClip() const { return firstFrame <= 1 && lastFrame <= 0; }
};

// Plays the pictures of a silent video clip and hands out each frame, the
// way an animation control shows an AVI clip.
class TClipPlayer {
public:
    virtual ~TClipPlayer() = default;

    // Every frame to show goes to `receiver`, on the user-interface thread.
    virtual void setFrameReceiver(std::function<void(const QImage&)> receiver) = 0;
    // `receiver` hears that a clip given to play() cannot be played: the
    // file is not readable or not a clip, or no media plays here. It may
    // hear so from within play().
    virtual void setFailureReceiver(std::function<void()> receiver) = 0;
    // Opens and plays the frames `range` of the file; `repetitions` 0 plays
    // them without end.
    virtual void play(const QString& filePath, int repetitions, TClipRange range = {}) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};
