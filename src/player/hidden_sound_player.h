#pragma once

#include "services/media_device.h"

#include <memory>

// One of a page window's two hidden sound players. The device behind it is
// made on first use, so that a page that plays nothing costs nothing.
class THiddenSoundPlayer {
public:
    bool isPlaying() const { return m_device && m_device->isPlaying(); }
    // Loads the file, opens and plays it; an unreadable file plays nothing.
    void playFile(const QString& filePath);
    void stopAndClose();

private:
    std::unique_ptr<TMediaDevice> m_device;
};
