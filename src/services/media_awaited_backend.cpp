#include "media_awaited_backend.h"

#include "clip_player.h"
#include "media_device.h"
#include "media_panel_player.h"

#include <utility>

TAwaitedMediaBackend::TAwaitedMediaBackend(std::function<void()> startChoosing)
    : m_startChoosing(std::move(startChoosing))
{
}

void TAwaitedMediaBackend::choose(TMediaBackend& chosen)
{
    // Set before the handover, so that a request made during it already reaches the real backend.
    m_chosen = &chosen;
    m_waiting->handTo(chosen);
    if (const QString sound = std::exchange(m_waitingSound, {}); !sound.isEmpty())
        chosen.playSoundEffect(sound);
}

TMediaBackend* TAwaitedMediaBackend::chosen()
{
    // The function is emptied before it runs, so it runs once even if it leads back here. m_chosen
    // is read afterwards because start() may call choose() at once.
    if (const std::function<void()> start = std::exchange(m_startChoosing, {}))
        start();
    return m_chosen;
}

std::unique_ptr<TMediaDevice> TAwaitedMediaBackend::createDevice()
{
    if (TMediaBackend* backend = chosen())
        return backend->createDevice();
    return makeDeferredDevice(m_waiting);
}

std::unique_ptr<TMediaPanelPlayer> TAwaitedMediaBackend::createPanelPlayer()
{
    if (TMediaBackend* backend = chosen())
        return backend->createPanelPlayer();
    return makeDeferredPanelPlayer(m_waiting);
}

std::unique_ptr<TClipPlayer> TAwaitedMediaBackend::createClipPlayer()
{
    if (TMediaBackend* backend = chosen())
        return backend->createClipPlayer();
    return makeDeferredClipPlayer(m_waiting);
}

void TAwaitedMediaBackend::playSoundEffect(const QString& path)
{
    if (TMediaBackend* backend = chosen())
        backend->playSoundEffect(path);
    else
        m_waitingSound = path;
}
