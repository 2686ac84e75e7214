#pragma once

#include "clip_player.h"
#include "media_device.h"
#include "media_panel_player.h"

#include <memory>
#include <optional>
#include <vector>

class TMediaBackend;

// Stand-ins for the media objects of a backend that is not chosen yet. Each
// keeps what it is asked, answers as the real object would while it waits,
// and once the backend is known makes the real object, brings it to the same
// state and from then on passes everything on to it.
class TDeferredMedia {
public:
    virtual ~TDeferredMedia() = default;
    virtual void takeOver(TMediaBackend& chosen) = 0;
};

// The stand-ins still waiting for the backend.
class TMediaWaitingList {
public:
    void add(TDeferredMedia* media) { m_waiting.push_back(media); }
    void remove(TDeferredMedia* media);
    // Each waiting stand-in makes its real object of `chosen`; the list is
    // empty afterwards.
    void handTo(TMediaBackend& chosen);

private:
    std::vector<TDeferredMedia*> m_waiting;
};

using TSharedWaitingList = std::shared_ptr<TMediaWaitingList>;

std::unique_ptr<TMediaDevice> makeDeferredDevice(const TSharedWaitingList& waiting);
std::unique_ptr<TMediaPanelPlayer> makeDeferredPanelPlayer(const TSharedWaitingList& waiting);
std::unique_ptr<TClipPlayer> makeDeferredClipPlayer(const TSharedWaitingList& waiting);
