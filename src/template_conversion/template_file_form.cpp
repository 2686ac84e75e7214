/*
 * Tells plain-text template files from packed ones and rewrites a file in place in the other form.
 * Both directions read the whole file, cut it into Latin-1 lines and let the first line decide,
 * with a trial unpacking to catch packed data that looks marked. The content then passes through
 * in-memory buffers to the compressor or the decompressor, and the result replaces the file. A
 * file that is empty, already in the wanted form or not convertible is left as it was.
 */
#include "template_file_form.h"

#include "platform/string_list_text.h"
#include "storage/compressed_stream.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

// Latin-1 maps every byte to the character of the same code and back, so
// the text helpers can cut and join lines without touching a byte.
QStringList linesOf(const QByteArray& bytes)
{
    return splitLines(QString::fromLatin1(bytes));
}

QByteArray bytesOf(const QStringList& lines)
{
    return joinLines(lines).toLatin1();
}

const QString pageBlockStart = QString::fromLatin1("\xAA\x55");
const QString projectHeaderStart = QString::fromLatin1("\xAA\xBB\x44");

bool firstLineCarriesMark(const QStringList& lines, TPlainTextMark mark)
{
    if (lines.isEmpty())
        return false;
    const QString& first = lines.first();
    // Either marker may stand anywhere in the first line, not just at its start.
    if (mark == TPlainTextMark::PageBlock)
        return first.contains(pageBlockStart) || first.contains(projectHeaderStart);
    // The word has six letters, so a line holding nothing but "object" is too short to count.
    return first.size() >= 7 && first.startsWith(QLatin1String("object"), Qt::CaseInsensitive);
}

bool isPackedContainer(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer source(&copy);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(source, unpacked, report);
    return report.complete && report.damagedChunkOffset < 0;
}

bool isPlainText(const QByteArray& bytes, const QStringList& lines, TPlainTextMark mark)
{
    // The mark is tested first, so the costly trial unpacking runs just for files whose first line
    // already matches.
    return firstLineCarriesMark(lines, mark) && !isPackedContainer(bytes);
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    // A failed open gives no value, while an empty file gives an empty array; callers report the
    // two as Failed and Empty.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Replaces the file only once the new content is completely on disc, so a
// failed write leaves it as it was.
bool writeOver(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Without a commit the save file drops what was written, so a short write ends the chain with
    // the old file intact.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

TPlainTextMark projectFileMark(const QString& fileName)
{
    return fileName.compare(QLatin1String("AutoRunSrc.bin"), Qt::CaseInsensitive) == 0
               ? TPlainTextMark::PageBlock
               : TPlainTextMark::ObjectBlock;
}

bool isPlainTemplateText(const QByteArray& bytes, TPlainTextMark mark)
{
    return isPlainText(bytes, linesOf(bytes), mark);
}

TFileOutcome packTemplateFile(const QString& path, TPlainTextMark mark)
{
    const std::optional<QByteArray> bytes = readWhole(path);
    if (!bytes)
        return TFileOutcome::Failed;
    const QStringList lines = linesOf(*bytes);
    if (lines.isEmpty())
        return TFileOutcome::Empty;
    if (!isPlainText(*bytes, lines, mark))
        return TFileOutcome::AlreadyInForm;

    QByteArray text = bytesOf(lines);
    QBuffer source(&text);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    if (!TCompressCtrl().CompressStream(source, packed) || !writeOver(path, packed.data()))
        return TFileOutcome::Failed;
    return TFileOutcome::Converted;
}

TFileOutcome expandTemplateFile(const QString& path, TPlainTextMark mark)
{
    std::optional<QByteArray> bytes = readWhole(path);
    if (!bytes)
        return TFileOutcome::Failed;
    const QStringList lines = linesOf(*bytes);
    if (lines.isEmpty())
        return TFileOutcome::Empty;
    if (isPlainText(*bytes, lines, mark))
        return TFileOutcome::AlreadyInForm;

    // Whatever is not plain text counts as packed; what does not unpack
    // whole stays untouched rather than being replaced by a fragment.
    QBuffer source(&*bytes);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(source, unpacked, report);
    if (!report.complete || report.damagedChunkOffset >= 0)
        return TFileOutcome::Failed;

    // Event lines are dropped for good here: packing the result again does not bring them back.
    QStringList kept = linesOf(unpacked.data());
    kept.removeIf([](const QString& line) { return isEventLine(line); });
    if (!writeOver(path, bytesOf(kept)))
        return TFileOutcome::Failed;
    return TFileOutcome::Converted;
}
