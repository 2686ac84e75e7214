/*
 * Tries the numbered names in turn and builds the path from the upper-case spelling, so "sound7"
 * gives ":/sounds/SOUND7.wav".
 */
#include "builtin_sound.h"

QString builtInSoundPath(const QString& name)
{
    for (int number = 1; number <= builtInSoundCount; ++number) {
        const QString resourceName = QStringLiteral("SOUND") + QString::number(number);
        if (name.compare(resourceName, Qt::CaseInsensitive) == 0)
            return QStringLiteral(":/sounds/") + resourceName + QStringLiteral(".wav");
    }
    return {};
}
