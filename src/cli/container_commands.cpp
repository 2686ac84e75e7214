#include "container_commands.h"

#include "storage/compressed_stream.h"

#include <QBuffer>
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

int writeOutput(const QString& outputPath, const QByteArray& bytes, QTextStream& errors)
{
    QSaveFile output(outputPath);
    if (output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit())
        return 0;
    errors << outputPath << ": cannot be written: " << output.errorString() << Qt::endl;
    return 1;
}

} // namespace

int packFile(const QString& inputPath, const QString& outputPath, QTextStream& errors)
{
    QFile input(inputPath);
    if (!openInput(input, errors))
        return 1;
    QBuffer packed;
    if (!TCompressCtrl().CompressStream(input, packed)) {
        errors << inputPath << ": reading failed: " << input.errorString() << Qt::endl;
        return 1;
    }
    return writeOutput(outputPath, packed.data(), errors);
}

int unpackFile(const QString& inputPath, const QString& outputPath, QTextStream& errors)
{
    QFile input(inputPath);
    if (!openInput(input, errors))
        return 1;
    QBuffer unpacked;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(input, unpacked, report);
    if (!report.complete) {
        errors << inputPath << ": " << report.problem << " at byte offset " << report.problemOffset
               << Qt::endl;
        return 1;
    }
    if (report.damagedChunkOffset >= 0) {
        errors << inputPath << ": the chunk at byte offset " << report.damagedChunkOffset
               << " is damaged: " << report.damage << Qt::endl;
        return 1;
    }
    return writeOutput(outputPath, unpacked.data(), errors);
}
