#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A file the player needs on the disc: where it comes from, its path in the
// base folder ("/" separators) and, for the files of a prepared runtime, the
// manifest entry that tells whether a disc already holds it.
struct TPlayerFile {
    QString source;
    QString targetName;
    QByteArray manifestEntry; // empty: copied on every save
};

// The player's file name in a base folder.
QString playerFileName();

// The file of a base folder that starts the player: the start script when a
// prepared runtime is carried, the player itself otherwise.
QString playerStartName(const QString& executablePath);

// Where the build lays out the player's runtime as it lies on a disc, beside
// the designer executable; its "manifest" names every file with its size and
// hash. Empty when the designer was built without one.
QString discPlayerFolder(const QString& executablePath);

// Every file that goes with the player into a base folder. With a prepared
// runtime: the files its manifest names, at the paths they have on the disc
// (the start script and the media plugin at the root, the player and its
// libraries in a folder). Without one: the player itself (a copy of the
// running executable) under playerFileName(), then the plugins it loads from
// beside itself (media, web), those that are there.
QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath);

// The disc path of a manifest entry ("size sha256 path"); empty when the
// entry has none.
QString manifestEntryPath(const QByteArray& entry);

// The name of the manifest in a prepared runtime; a base folder keeps the
// one it was last given under playerManifestTarget().
QString playerManifestName();
QString playerManifestTarget();
