#include "qt_sound_effects.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

void TQtSoundEffects::play(const QString& path)
{
    if (!QCoreApplication::instance())
        return;
    if (m_playing)
        m_playing->stop();
    m_playing = effect(path);
    m_playing->play();
}

// Effects are made on first use only, so that starting the program opens no
// audio stream. They belong to the application, which deletes them before
// the audio system goes away; the guarded pointers then forget them.
QSoundEffect* TQtSoundEffects::effect(const QString& path)
{
    QPointer<QSoundEffect>& slot = m_effects[path];
    if (!slot) {
        slot = new QSoundEffect(QCoreApplication::instance());
        slot->setSource(path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path)
                                              : QUrl::fromLocalFile(path));
    }
    return slot;
}
