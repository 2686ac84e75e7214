/*
 * Runs the container codec from file to file. Both commands open the input, then a QSaveFile, let
 * TCompressCtrl stream between them, and commit only when the codec reports success. On the other
 * paths the QSaveFile is destroyed uncommitted, which drops the temporary file and leaves an
 * existing output file as it was.
 */
#include "container_commands.h"

#include "storage/compressed_stream.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool openInput(QFile& input, QTextStream& errors)
{
    if (input.open(QIODevice::ReadOnly))
        return true;
    errors << input.fileName() << ": cannot be read: " << input.errorString() << Qt::endl;
    return false;
}

// Returns the exit code 1, so that callers can report and return in one statement.
int cannotWrite(const QSaveFile& output, QTextStream& errors)
{
    errors << output.fileName() << ": cannot be written: " << output.errorString() << Qt::endl;
    return 1;
}

// The output goes to a temporary file beside it and takes its name only on
// commit, so a run that fails half way leaves nothing behind. Unbuffered, as
// the container writes whole chunks: a buffer would only copy them once more.
bool openOutput(QSaveFile& output, QTextStream& errors)
{
    if (output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    cannotWrite(output, errors);
    return false;
}

int commitOutput(QSaveFile& output, QTextStream& errors)
{
    return output.commit() ? 0 : cannotWrite(output, errors);
}

} // namespace

int packFile(const QString& inputPath, const QString& outputPath, QTextStream& errors)
{
    QFile input(inputPath);
    QSaveFile output(outputPath);
    // The order matters: with an unreadable input the output is not even opened.
    if (!openInput(input, errors) || !openOutput(output, errors))
        return 1;
    if (TCompressCtrl().CompressStream(input, output))
        return commitOutput(output, errors);
    // CompressStream tells only that it failed. The output's error state shows whether writing was
    // the cause; otherwise the input is blamed.
    if (output.error() != QFileDevice::NoError)
        return cannotWrite(output, errors);
    errors << inputPath << ": reading failed: " << input.errorString() << Qt::endl;
    return 1;
}

int unpackFile(const QString& inputPath, const QString& outputPath, QTextStream& errors)
{
    QFile input(inputPath);
    QSaveFile output(outputPath);
    if (!openInput(input, errors) || !openOutput(output, errors))
        return 1;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(input, output, report);
    if (!report.complete) {
        errors << inputPath << ": " << report.problem << " at byte offset " << report.problemOffset
               << Qt::endl;
        return 1;
    }
    // A stream can be read to its end and still hold a damaged chunk, so complete alone is not
    // enough to commit. A negative offset means no damage; 0 is a real offset, that of a chunk at
    // the very start.
    if (report.damagedChunkOffset >= 0) {
        errors << inputPath << ": the chunk at byte offset " << report.damagedChunkOffset
               << " is damaged: " << report.damage << Qt::endl;
        return 1;
    }
    return commitOutput(output, errors);
}
