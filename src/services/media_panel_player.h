#pragma once

#include <QImage>
#include <QString>

#include <functional>

// The media device behind a media player panel: opens one file, plays,
// pauses, stops, rewinds and seeks, with positions in milliseconds. Unlike
// a plain media stop, stopping keeps the position; rewinding is a step of
// its own.
class TMediaPanelPlayer {
public:
    enum class State { Closed, Stopped, Playing, Paused };
    // Receives, once the backend has read a file, whether it can play it.
    using OpenResult = std::function<void(bool playable)>;

    virtual ~TMediaPanelPlayer() = default;

    // Every video frame goes to `receiver`, on the user-interface thread.
    virtual void setFrameReceiver(std::function<void(const QImage&)> receiver) = 0;

    // Starts opening the file and returns at once. A missing or unreadable
    // file is refused there: false, and the device stays closed. Otherwise
    // the device is open from now on and `whenKnown` is called later, from
    // the event loop, with whether the file can be played; false comes with
    // the device closed again. Closing or opening another file first drops
    // the answer still owed.
    virtual bool open(const QString& filePath, OpenResult whenKnown) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual void play() = 0;
    // Pauses when playing, resumes when paused.
    virtual void pauseOrResume() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    void rewind() { setPosition(0); }

    virtual State state() const = 0;
    virtual qint64 length() const = 0;
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 position) = 0;
};
