#pragma once

#include <QString>
#include <QVector>

// A file the player needs on the disc: where it comes from and its name in
// the base folder.
struct TPlayerFile {
    QString source;
    QString targetName;
};

// The player's file name in a base folder.
QString playerFileName();

// Every file that goes with the player into a base folder, the player
// itself (a copy of the running executable) first, then the plugins it loads
// from beside itself (media, web), those that are there.
QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath);
