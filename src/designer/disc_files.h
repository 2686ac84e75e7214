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

// The player and the files it needs (player_files.h). The plain player is
// copied fresh; a prepared runtime only where the disc's copy differs, files
// it no longer has are removed, and so is a player an older save left at the
// root. A file that is read-only is left as it is.
QStringList writePlayerFiles(const QString& baseFolder, const QString& executablePath);
