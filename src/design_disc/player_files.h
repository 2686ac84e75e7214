#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A file the player needs on the disc: where it comes from, its path in the
// base folder ("/" separators) and the manifest entry ("size sha256 path")
// that tells whether a disc already holds it.
struct TPlayerFile {
    QString source;
    QString targetName;
    QByteArray manifestEntry;
};

// The name of the player itself; on a disc it lies in the runtime folder.
// One left at the root by an older save is removed, since desktops would
// start it in place of the start script.
QString playerFileName();

// The file of a base folder that starts the player: the start script.
QString playerStartName();

// Where the build lays out the player's runtime as it lies on a disc, beside
// the designer executable; its "manifest" names every file with its size and
// hash. Empty when there is none (a build without one, or a designer copied
// without it): such a designer writes no player.
QString discPlayerFolder(const QString& executablePath);

// What a save says when it writes no player for want of the runtime.
QString missingPlayerRuntimeText(const QString& executablePath);

// Every file that goes with the player into a base folder: the files the
// runtime's manifest names, at the paths they have on the disc (the start
// script and the plugins at the root, the player and its libraries in the
// runtime folder). Empty without a runtime.
QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath);

// The disc path of a manifest entry; empty when the entry has none.
QString manifestEntryPath(const QByteArray& entry);

// The folder of a base folder that holds the player and its libraries, and
// the manifest of a prepared runtime; a base folder keeps the one it was
// last given under playerManifestTarget(). Empty in a build without one.
QString playerRuntimeFolderName();
QString playerManifestName();
QString playerManifestTarget();
