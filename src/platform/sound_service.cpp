#include "sound_service.h"

#include "replaceable_service.h"

#include "builtin_sound.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace {

class EffectSoundService : public TSoundService {
public:
    void playBuiltIn(const QString& name) override
    {
        const QString path = builtInSoundPath(name);
        if (path.isEmpty() || !QCoreApplication::instance())
            return;
        if (m_playing)
            m_playing->stop();
        m_playing = effect(path);
        m_playing->play();
    }

private:
    // Effects are made on first use only, so that starting the program opens
    // no audio stream. They belong to the application, which deletes them
    // before the audio system goes away; the guarded pointers then forget them.
    QSoundEffect* effect(const QString& path)
    {
        QPointer<QSoundEffect>& slot = m_effects[path];
        if (!slot) {
            slot = new QSoundEffect(QCoreApplication::instance());
            slot->setSource(QUrl(QStringLiteral("qrc") + path));
        }
        return slot;
    }

    std::map<QString, QPointer<QSoundEffect>> m_effects;
    QPointer<QSoundEffect> m_playing;
};

} // namespace

TSoundService& soundService()
{
    return TReplaceableService<TSoundService, EffectSoundService>::current();
}

void setSoundService(TSoundService* service)
{
    TReplaceableService<TSoundService, EffectSoundService>::replace(service);
}
