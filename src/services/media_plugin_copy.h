#pragma once

#include <QString>

// Puts a copy of the media plugin of `fromFolder` into `toFolder`, in place
// of one that is there: a player copied into a folder needs the plugin
// beside it to play sound and video. False when it cannot.
bool copyMediaPlugin(const QString& fromFolder, const QString& toFolder);
