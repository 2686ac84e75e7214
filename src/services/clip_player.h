#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The frames of a clip that play, counted from 1; a last frame of 0 is
// the clip's own last frame.
struct TClipRange {
    int firstFrame = 1;
    int lastFrame = 0;

    bool wholeClip() const { return firstFrame <= 1 && lastFrame <= 0; }
};

// Plays the pictures of a silent video clip and hands out each frame, the
// way an animation control shows an AVI clip.
class TClipPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens and plays the frames `range` of the file; `repetitions` 0 plays
    // them without end.
    virtual void play(const QString& filePath, int repetitions, TClipRange range = {}) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // The frame shown last; null before the first.
    virtual const QImage& frame() const = 0;

Q_SIGNALS:
    void frameChanged();
};
