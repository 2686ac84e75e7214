/*
 * Keeps track of the media backend in use, with a silent one to fall back on. mediaBackend() reads
 * the installed pointer at each call, so a change affects objects created later, not those already
 * handed out. createMediaDevice() asks the device factory first, which thus takes precedence over
 * the installed backend for devices.
 */
#include "media_backend.h"

#include "clip_player.h"
#include "media_device.h"
#include "media_panel_player.h"

namespace {

// Refuses to open, so a caller sees the same as with a file that cannot be opened.
class SilentDevice : public TMediaDevice {
public:
    void setFileName(const QString&) override {}
    bool open() override { return false; }
    void play() override {}
    void pause() override {}
    void stop() override {}
    void close() override {}
    bool isPlaying() const override { return false; }
};

class SilentPanelPlayer : public TMediaPanelPlayer {
public:
    void setFrameReceiver(std::function<void(const QImage&)>) override {}
    // The callback is dropped without a call; the returned false is the whole answer.
    bool open(const QString&, OpenResult) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    void play() override {}
    void pauseOrResume() override {}
    void pause() override {}
    void stop() override {}
    State state() const override { return State::Closed; }
    qint64 length() const override { return 0; }
    qint64 position() const override { return 0; }
    void setPosition(qint64) override {}
};

class SilentClipPlayer : public TClipPlayer {
public:
    void setFrameReceiver(std::function<void(const QImage&)>) override {}
    void setFailureReceiver(std::function<void()> receiver) override
    {
        m_failureReceiver = std::move(receiver);
    }
    void play(const QString&, int, TClipRange) override
    {
        // The failure is reported from within play(), so the receiver has to be set before.
        // Calling an empty std::function would throw, hence the test.
        if (m_failureReceiver)
            m_failureReceiver();
    }
    void stop() override {}
    bool isPlaying() const override { return false; }

private:
    std::function<void()> m_failureReceiver;
};

class SilentBackend : public TMediaBackend {
public:
    std::unique_ptr<TMediaDevice> createDevice() override
    {
        return std::make_unique<SilentDevice>();
    }
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override
    {
        return std::make_unique<SilentPanelPlayer>();
    }
    std::unique_ptr<TClipPlayer> createClipPlayer() override
    {
        return std::make_unique<SilentClipPlayer>();
    }
    void playSoundEffect(const QString&) override {}
};

// Returns a reference to the static pointer, so the same function serves to read and to set it.
// The static is local, which makes it ready even for calls made while other globals are being
// initialised.
TMediaBackend*& installedBackend()
{
    static TMediaBackend* backend = nullptr;
    return backend;
}

TMediaDeviceFactory& deviceFactory()
{
    static TMediaDeviceFactory factory;
    return factory;
}

} // namespace

TMediaBackend& silentMediaBackend()
{
    static SilentBackend silent;
    return silent;
}

TMediaBackend& mediaBackend()
{
    return installedBackend() ? *installedBackend() : silentMediaBackend();
}

void installMediaBackend(TMediaBackend* backend)
{
    installedBackend() = backend;
}

std::unique_ptr<TMediaDevice> createMediaDevice()
{
    // The factory is empty until one is set; setting an empty one gives device creation back to
    // the backend.
    if (deviceFactory())
        return deviceFactory()();
    return mediaBackend().createDevice();
}

void setMediaDeviceFactory(TMediaDeviceFactory factory)
{
    deviceFactory() = std::move(factory);
}
