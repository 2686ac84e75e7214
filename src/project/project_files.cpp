#include "project_files.h"

#include "project_error.h"
#include "project_lines.h"
#include "storage/compressed_stream.h"

#include <QBuffer>
#include <QFile>

namespace {

QByteArray unpacked(const QByteArray& packed, TDecompressReport& report)
{
    QByteArray input = packed;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer destination;
    TCompressCtrl().DecompressStream(source, destination, report);
    return destination.data();
}

} // namespace

QStringList unpackLines(const QByteArray& packed)
{
    // A damaged file still yields every line that could be unpacked.
    TDecompressReport ignored;
    return decodeProjectLines(unpacked(packed, ignored));
}

QByteArray unpackWholeBytes(const QByteArray& packed, const QString& name)
{
    TDecompressReport report;
    QByteArray plain = unpacked(packed, report);
    if (!report.whole())
        throw TProjectError(QStringLiteral("%1: %2").arg(name, report.fault()));
    return plain;
}

QStringList unpackWholeLines(const QByteArray& packed, const QString& name)
{
    return decodeProjectLines(unpackWholeBytes(packed, name));
}

std::optional<QStringList> readPackedLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return unpackLines(file.readAll());
}

QByteArray packBytes(QByteArray plain)
{
    QBuffer source(&plain);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    TCompressCtrl().CompressStream(source, packed);
    return packed.data();
}

QByteArray packLines(const QStringList& lines)
{
    return packBytes(encodeProjectLines(lines));
}

QByteArray packText(const QString& text)
{
    return packBytes(encodeProjectText(text));
}
