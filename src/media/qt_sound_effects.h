#pragma once

#include <QPointer>
#include <QString>

#include <map>

class QSoundEffect;

// Short sounds played through Qt's sound effects, one at a time: a new one
// stops the one before.
class TQtSoundEffects {
public:
    // `path` is a file or a resource path (":/...").
    void play(const QString& path);

private:
    QSoundEffect* effect(const QString& path);

    std::map<QString, QPointer<QSoundEffect>> m_effects;
    QPointer<QSoundEffect> m_playing;
};
