#include "project_files.h"

#include "project_error.h"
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

QStringList unpackWholeLines(const QByteArray& packed, const QString& name)
{
    QByteArray input = packed;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(source, unpacked, report);
    if (!report.whole())
        throw TProjectError(QStringLiteral("%1: %2").arg(name, report.fault()));
    return decodeProjectLines(unpacked.data());
}

std::optional<QStringList> readPackedLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return unpackLines(file.readAll());
}

QByteArray packLines(const QStringList& lines)
{
    QByteArray plain = encodeProjectLines(lines);
    QBuffer source(&plain);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    TCompressCtrl().CompressStream(source, packed);
    return packed.data();
}
