#pragma once

#include <QString>

#include <functional>
#include <memory>

// A device that opens, plays, pauses, stops and closes one sound file and
// says whether it plays: what the hidden sound players of a page are.
class TMediaDevice {
public:
    virtual ~TMediaDevice() = default;

    virtual void setFileName(const QString& filePath) = 0;
    // False when the file cannot be opened; the device then stays closed.
    virtual bool open() = 0;
    virtual void play() = 0;
    // A second pause resumes.
    virtual void pause() = 0;
    // Stops and rewinds.
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual bool isPlaying() const = 0;
};

using TMediaDeviceFactory = std::function<std::unique_ptr<TMediaDevice>()>;

// A new device of the kind in use: one of the media backend unless another
// factory was set.
std::unique_ptr<TMediaDevice> createMediaDevice();

// Replaces the factory (tests); an empty one restores the backend's devices.
void setMediaDeviceFactory(TMediaDeviceFactory factory);
