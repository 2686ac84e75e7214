#include "project_files.h"

#include "project_lines.h"
#include "storage/compressed_stream.h"

#include <QBuffer>
#include <QFile>

QStringList unpackLines(const QByteArray& packed)
{
    QByteArray input = packed;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    // A damaged file still yields every line that could be unpacked.
    TCompressCtrl().DecompressStream(source, unpacked);
    return decodeProjectLines(unpacked.data());
}

std::optional<QStringList> unpackWholeLines(const QByteArray& packed)
{
    QByteArray input = packed;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    TDecompressReport report;
    if (!TCompressCtrl().DecompressStream(source, unpacked, report) || !report.complete ||
        report.damagedChunkOffset >= 0)
        return std::nullopt;
    return decodeProjectLines(unpacked.data());
}

std::optional<QStringList> readPackedLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return unpackLines(file.readAll());
}

namespace {

QByteArray packed(QByteArray plain)
{
    QBuffer source(&plain);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    TCompressCtrl().CompressStream(source, packed);
    return packed.data();
}

} // namespace

QByteArray packLines(const QStringList& lines)
{
    return packed(encodeProjectLines(lines));
}

QByteArray packText(const QString& text)
{
    return packed(encodeProjectText(text));
}
