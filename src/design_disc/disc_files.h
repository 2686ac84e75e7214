#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class TPageList;

// What makes a base folder a disc that starts by itself, beside the project:
// autorun.inf, autorun.ico and the player. Each step is done even when one
// before it failed; a failure leaves its file missing or old, and the
// returned texts say which and why (empty when all went well).

// autorun.inf with exactly its three lines, written fresh.
QStringList writeAutorunInf(const QString& baseFolder);

// autorun.ico from the window icon of the first page whose TabName is
// "MainPage" (any letter case); nothing without such a page.
QStringList writeAutorunIcon(const QString& baseFolder, const TPageList& pages);

// The player's runtime (player_files.h), where the disc's copy differs, all
// or nothing (player_runtime_copy.h); a designer without one writes no player
// and says so. A player an older save left at the root is removed unless it
// is read-only.
QStringList writePlayerFiles(const QString& baseFolder, const QString& executablePath);
