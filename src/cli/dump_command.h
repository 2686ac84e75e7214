#pragma once

#include <QString>
#include <QTextStream>

// "dump FOLDER": reads a base folder's project as the player does and
// prints the hint settings, then each page's keys and objects, in a
// stable form that two reads of equal projects print alike.
int dumpCommand(const QString& baseFolder, QTextStream& out, QTextStream& errors);
