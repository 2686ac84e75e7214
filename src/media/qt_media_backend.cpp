// The media plugin's entry: the backend over Qt Multimedia.
#include "media_support_probe.h"
#include "qt_clip_player.h"
#include "qt_media_device.h"
#include "qt_media_panel_player.h"
#include "qt_sound_effects.h"

#include "services/media_backend.h"
#include "services/media_plugin.h"

#include <type_traits>

namespace {

// Hands out a new, caller-owned object for each device or player asked for, while sound effects
// share the one member that lives as long as the backend.
class QtMediaBackend : public TMediaBackend {
public:
    std::unique_ptr<TMediaDevice> createDevice() override
    {
        return std::make_unique<TQtMediaDevice>();
    }
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override
    {
        return std::make_unique<TQtMediaPanelPlayer>();
    }
    std::unique_ptr<TClipPlayer> createClipPlayer() override
    {
        return std::make_unique<TQtClipPlayer>();
    }
    void playSoundEffect(const QString& path) override { m_effects.play(path); }

private:
    TQtSoundEffects m_effects;
};

} // namespace

extern "C" Q_DECL_EXPORT TMediaBackend* quillmereMediaBackend()
{
    // Breaks the build if this signature drifts from the type declared for the entry.
    static_assert(std::is_same_v<decltype(quillmereMediaBackend), TMediaPluginEntry>);
    // Made on the first call and shared by later ones; the caller gets a pointer it must not
    // delete.
    static QtMediaBackend backend;
    return &backend;
}

extern "C" Q_DECL_EXPORT bool quillmereMediaProbe(QString& whyNot)
{
    static_assert(std::is_same_v<decltype(quillmereMediaProbe), TMediaProbeEntry>);
    // Overwrites the caller's text even on success, when it becomes empty.
    whyNot = mediaSupportProblem();
    return whyNot.isEmpty();
}
