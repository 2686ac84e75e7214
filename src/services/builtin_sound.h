#pragma once

#include <QString>

// How many built-in sounds the executable carries: "SOUND1" to "SOUND19".
inline constexpr int builtInSoundCount = 19;

// The resource path of the built-in sound `name` ("SOUND7", any letter
// case), or an empty string when no sound has that name.
QString builtInSoundPath(const QString& name);
