/*
 * Builds icon, cursor and animated cursor files in memory for the cursor tests. An icon comes from
 * Qt's image writer, a cursor is that icon with a few header fields overwritten, and an animated
 * cursor wraps either kind in RIFF chunks. The animated contents are not checked for consistency,
 * so a test can describe a damaged file as easily as a good one. writeTestFile() puts the bytes on
 * disk for code that loads by path.
 */
#include "cursor_file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Overwrites two bytes in place, so the array must already reach offset + 2. Only the low 16 bits
// of the value are kept.
void putLe16(QByteArray& bytes, int offset, int value)
{
    qToLittleEndian(quint16(value), bytes.data() + offset);
}

} // namespace

QImage solidImage(int side, const QColor& colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray iconFileBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Needs Qt's ICO image plugin. If writing fails, the test is marked as failed but goes on with
    // whatever bytes were written.
    QImageWriter writer(&buffer, "ico");
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QByteArray cursorFileBytes(const QImage& image, QPoint hotspot)
{
    // A cursor file is an icon file of type 2 whose directory entry holds
    // the hotspot where an icon's holds planes and bit count.
    QByteArray bytes = iconFileBytes(image);
    // The file header takes 6 bytes with the type at offset 2. The first directory entry follows,
    // which puts the hotspot's x at 10 and its y at 12.
    putLe16(bytes, 2, 2);
    putLe16(bytes, 6 + 4, hotspot.x());
    putLe16(bytes, 6 + 6, hotspot.y());
    return bytes;
}

QByteArray riffChunk(const char* id, const QByteArray& data)
{
    // The stored length leaves out the padding: 3 bytes of data are recorded as 3 but make a chunk
    // of 4 + 4 + 3 + 1 = 12 bytes. The id must have four characters.
    QByteArray chunk = QByteArray(id, 4) + le32(quint32(data.size())) + data;
    if (data.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

QByteArray le32Values(const std::vector<quint32>& values)
{
    QByteArray bytes;
    for (quint32 value : values)
        bytes += le32(value);
    return bytes;
}

QByteArray aniHeaderChunk(const TAniContents& contents)
{
    const quint32 frameCount = quint32(contents.frames.size());
    const quint32 steps = contents.stepCount != 0 ? contents.stepCount : frameCount;
    // Nine values of four bytes make up the 36 given as the first of them. Bit 0x2 is added when
    // there is a sequence, so the flags agree with the chunks that follow.
    return riffChunk("anih", le32Values({36, frameCount, steps, 0, 0, 0, 0, contents.defaultRate,
                                         contents.flags | (contents.sequence ? 0x2u : 0x0u)}));
}

QByteArray aconForm(const QByteArray& chunks)
{
    // The length counts "ACON" and the chunks, but not the 8 bytes of "RIFF" and the length
    // itself.
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "ACON" + chunks;
}

QByteArray animatedCursorFileBytes(const TAniContents& contents)
{
    QByteArray frames = "fram";
    for (const QByteArray& frame : contents.frames)
        frames += riffChunk("icon", frame);
    // The header goes first and the frames last. Rates and sequence are written only when set,
    // with as many values as given, even if that differs from the step count.
    QByteArray chunks = aniHeaderChunk(contents);
    if (contents.rates)
        chunks += riffChunk("rate", le32Values(*contents.rates));
    if (contents.sequence)
        chunks += riffChunk("seq ", le32Values(*contents.sequence));
    chunks += riffChunk("LIST", frames);
    return aconForm(chunks);
}

QString writeTestFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    // The file is closed when this object goes out of scope, so the caller can read it as soon as
    // it has the path.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}
