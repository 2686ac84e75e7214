/*
 * Plays built-in sounds by turning a name into a file path and handing that to the media backend;
 * soundService gives out this implementation or its replacement.
 */
#include "sound_service.h"

#include "builtin_sound.h"
#include "media_backend.h"
#include "replaceable_service.h"

namespace {

class BackendSoundService : public TSoundService {
public:
    void playBuiltIn(const QString& name) override
    {
        const QString path = builtInSoundPath(name);
        // A name without a path stops here, before the backend is asked for.
        if (!path.isEmpty())
            mediaBackend().playSoundEffect(path);
    }
};

} // namespace

TSoundService& soundService()
{
    return TReplaceableService<TSoundService, BackendSoundService>::current();
}

void setSoundService(TSoundService* service)
{
    TReplaceableService<TSoundService, BackendSoundService>::replace(service);
}
