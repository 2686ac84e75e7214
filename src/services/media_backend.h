#pragma once

#include <QString>

#include <memory>

class TClipPlayer;
class TMediaDevice;
class TMediaPanelPlayer;

// What plays sounds, media panels and clips. The program installs a real
// backend at start; until then, and in programs that never play media, a
// silent one opens nothing and plays nothing, so that reading or listing a
// project never starts a media system.
class TMediaBackend {
public:
    virtual ~TMediaBackend() = default;

    virtual std::unique_ptr<TMediaDevice> createDevice() = 0;
    virtual std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() = 0;
    virtual std::unique_ptr<TClipPlayer> createClipPlayer() = 0;
    // Starts the sound at `path` (a file or a resource path), stopping the
    // one this call started before.
    virtual void playSoundEffect(const QString& path) = 0;
};

// The backend in use.
TMediaBackend& mediaBackend();

// The backend that opens nothing and plays nothing; in use while no other
// is installed.
TMediaBackend& silentMediaBackend();

// Makes `backend` (which must outlive its use) the one in use; null brings
// the silent one back.
void installMediaBackend(TMediaBackend* backend);
