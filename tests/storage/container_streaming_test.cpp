// The container between devices of any kind: files, sources that hand out
// their data in small portions, destinations that fill up.
#include "storage/compressed_stream.h"
#include "support/container_oracle.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using oracle::Chunk;
using oracle::expectedContainer;
using oracle::randomBytes;
using oracle::textBytes;

// A sequential source, as a pipe or a socket is, giving at most `portion`
// bytes a read. `beforeRead` is told how far the source has been read.
class TrickleSource : public QIODevice {
public:
    TrickleSource(QByteArray data, qint64 portion) : m_data(std::move(data)), m_portion(portion)
    {
        // Unbuffered stops QIODevice from reading ahead, so m_given matches what the reader has
        // really asked for and beforeRead runs at the true moment of each read.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // QIODevice::atEnd relies on this for a sequential device, so it has to reach 0 once
    // everything is handed out.
    qint64 bytesAvailable() const override { return m_data.size() - m_given; }

    std::function<void(qint64 given)> beforeRead;

protected:
    qint64 readData(char* into, qint64 size) override
    {
        if (beforeRead)
            beforeRead(m_given);
        // The smallest of three limits wins: with 16384 asked for, a portion of 1000 and 123 bytes
        // left, 123 are given. At the end the count is 0.
        const qint64 count = qMin(qMin(size, m_portion), m_data.size() - m_given);
        std::memcpy(into, m_data.constData() + m_given, size_t(count));
        m_given += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_portion;
    qint64 m_given = 0;
};

// A destination with room for `capacity` bytes, refusing anything beyond.
class FillingSink : public QIODevice {
public:
    explicit FillingSink(qint64 capacity) : m_capacity(capacity)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that does not fit is refused whole and leaves m_taken as it was: with room for
        // 10 and 8 taken, 3 more bytes give -1. The error string is what the fill-up test looks
        // for in the report.
        if (m_taken + size > m_capacity) {
            setErrorString(QStringLiteral("no space left"));
            return -1;
        }
        m_taken += size;
        return size;
    }

private:
    qint64 m_capacity;
    qint64 m_taken = 0;
};

// A file that cannot be opened gives an empty array, which fails the comparisons below because
// they expect data.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ContainerStreaming, FileToFileBothWays)
{
    QTemporaryDir folder;
    const QByteArray data = textBytes(5 * Chunk + 300) + randomBytes(Chunk);
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::ReadWrite));
    plain.write(data);

    QFile packed(folder.filePath("packed"));
    ASSERT_TRUE(packed.open(QIODevice::WriteOnly));
    // plain still stands at its end after the write, so CompressStream has to go back to the start
    // itself.
    ASSERT_TRUE(TCompressCtrl().CompressStream(plain, packed));
    // Closing flushes QFile's write buffer; before that readAll could see only part of the
    // container.
    packed.close();
    EXPECT_EQ(readAll(packed.fileName()), expectedContainer(data));

    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    QFile restored(folder.filePath("restored"));
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
    TDecompressReport report;
    ASSERT_TRUE(TCompressCtrl().DecompressStream(packed, restored, report));
    restored.close();
    EXPECT_TRUE(report.complete);
    EXPECT_LT(report.damagedChunkOffset, 0);
    EXPECT_EQ(readAll(restored.fileName()), data);
}

TEST(ContainerStreaming, WritesAtTheDestinationsPositionKeepingWhatIsBefore)
{
    const QByteArray data = textBytes(2 * Chunk + 10);
    QByteArray plainCopy = data;
    QBuffer source(&plainCopy);
    source.open(QIODevice::ReadOnly);
    QByteArray written = "header";
    QBuffer destination(&written);
    destination.open(QIODevice::WriteOnly | QIODevice::Append);
    // The cast selects the overload for any device, which writes after the header. Passed as a
    // QBuffer, the destination would be cleared first.
    ASSERT_TRUE(TCompressCtrl().CompressStream(source, static_cast<QIODevice&>(destination)));
    EXPECT_EQ(written, QByteArray("header" + expectedContainer(data)));
}

TEST(ContainerStreaming, TricklingSourceStillYieldsWholePieces)
{
    const QByteArray data = textBytes(3 * Chunk + 123) + randomBytes(Chunk + 7);
    TrickleSource plain(data, 1000);
    QBuffer packed;
    ASSERT_TRUE(TCompressCtrl().CompressStream(plain, packed));
    EXPECT_EQ(packed.data(), expectedContainer(data));

    // Three bytes a read split even the four-byte length, so it too must be gathered from several
    // reads.
    TrickleSource container(expectedContainer(data), 3);
    QBuffer restored;
    TDecompressReport report;
    ASSERT_TRUE(TCompressCtrl().DecompressStream(container, restored, report));
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(restored.data(), data);
}

// Streaming means each chunk is out before the next piece is read, so memory
// does not grow with the data.
TEST(ContainerStreaming, EachPieceIsWrittenBeforeTheNextIsRead)
{
    const QByteArray data = textBytes(6 * Chunk + 50);
    TrickleSource source(data, Chunk);
    QBuffer destination;
    destination.open(QIODevice::WriteOnly);
    int checkedPieces = 0;
    source.beforeRead = [&](qint64 given) {
        // With a portion of Chunk the count is a multiple of it at the start of pieces 2 to 7,
        // which gives the six checks; the read at 0 and reads after the 50-byte tail are skipped.
        if (given == 0 || given % Chunk != 0)
            return;
        EXPECT_EQ(destination.data(), expectedContainer(data.left(given)).chopped(4))
            << "before reading byte " << given;
        ++checkedPieces;
    };
    ASSERT_TRUE(TCompressCtrl().CompressStream(source, static_cast<QIODevice&>(destination)));
    EXPECT_EQ(checkedPieces, 6);

    const QByteArray container = expectedContainer(data);
    TrickleSource packed(container, 5000);
    QBuffer restored;
    restored.open(QIODevice::WriteOnly);
    qint64 restoredBefore = 0;
    int growths = 0;
    packed.beforeRead = [&](qint64) {
        // Counts the reads that find more output than the read before did. Six full pieces and the
        // tail make seven; the last is noticed when the terminator is read.
        growths += restored.size() > restoredBefore ? 1 : 0;
        restoredBefore = restored.size();
    };
    ASSERT_TRUE(TCompressCtrl().DecompressStream(packed, static_cast<QIODevice&>(restored)));
    EXPECT_EQ(restored.data(), data);
    EXPECT_EQ(growths, 7); // each chunk is out before the next length is read
}

TEST(ContainerStreaming, ADestinationThatFillsUpFailsTheRun)
{
    const QByteArray data = textBytes(4 * Chunk);
    const QByteArray container = expectedContainer(data);
    QByteArray plainCopy = data;
    QBuffer plain(&plainCopy);
    plain.open(QIODevice::ReadOnly);
    // One byte too small for the whole container, so the run fails even though nearly everything
    // fits.
    FillingSink smallForPacked(container.size() - 1);
    EXPECT_FALSE(TCompressCtrl().CompressStream(plain, smallForPacked));

    QByteArray containerCopy = container;
    QBuffer packed(&containerCopy);
    packed.open(QIODevice::ReadOnly);
    FillingSink roomForTwoPieces(2 * Chunk + 100);
    TDecompressReport report;
    EXPECT_FALSE(TCompressCtrl().DecompressStream(packed, roomForTwoPieces, report));
    EXPECT_FALSE(report.complete);
    EXPECT_TRUE(report.problem.contains("no space left")) << report.problem.toStdString();
    // Two pieces take 32768 of the 32868 bytes, so the third cannot be written. Its chunk starts
    // where a container of the first two would have its terminator.
    const qint64 thirdChunk = expectedContainer(data.left(2 * Chunk)).size() - 4;
    EXPECT_EQ(report.problemOffset, thirdChunk);
}

} // namespace
