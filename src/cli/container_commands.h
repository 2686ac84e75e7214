#pragma once

#include <QString>
#include <QTextStream>

// "pack IN OUT" and "unpack IN OUT": streamed a chunk at a time, so memory
// does not grow with the file; the output file appears only when the whole
// input was carried through. Return the process exit code.
int packFile(const QString& inputPath, const QString& outputPath, QTextStream& errors);
int unpackFile(const QString& inputPath, const QString& outputPath, QTextStream& errors);
