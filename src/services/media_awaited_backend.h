#pragma once

#include "media_backend.h"
#include "media_deferred_players.h"

#include <QString>

#include <functional>

// A media backend that finds out on first use which backend really plays,
// which may take a while. Until then it hands out stand-ins that keep what
// they are asked and pass it on once the backend is chosen, and it keeps the
// sound effect asked for last; nothing waits for the choice.
class TAwaitedMediaBackend : public TMediaBackend {
public:
    // `startChoosing` is called on the first request for media; it calls
    // choose() then or later from the event loop.
    explicit TAwaitedMediaBackend(std::function<void()> startChoosing);

    void choose(TMediaBackend& chosen);
    bool isChosen() const { return m_chosen != nullptr; }

    std::unique_ptr<TMediaDevice> createDevice() override;
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override;
    std::unique_ptr<TClipPlayer> createClipPlayer() override;
    void playSoundEffect(const QString& path) override;

private:
    // The chosen backend, once there is one; asks for one the first time.
    TMediaBackend* chosen();

    std::function<void()> m_startChoosing;
    TMediaBackend* m_chosen = nullptr;
    TSharedWaitingList m_waiting = std::make_shared<TMediaWaitingList>();
    QString m_waitingSound;
};
