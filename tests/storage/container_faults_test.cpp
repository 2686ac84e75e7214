/*
 * Checks the wording of the report that unpacking a container produces, one row for each kind of
 * fault. reportOf() unpacks a container in memory and hands back just the report, whose whole()
 * and fault() are compared with the row. The rows are made by cutting, flipping or extending one
 * good container, or by wrapping chosen payloads with chunkOf(). A last test feeds a sequential
 * device to see that nothing behind the end marker is consumed.
 */
#include "storage/compressed_stream.h"
#include "support/container_oracle.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using oracle::Chunk;
using oracle::lengthBytes;

// The return value of DecompressStream is dropped on purpose: some rows make it fail, and the
// report has to describe those as well.
TDecompressReport reportOf(const QByteArray& container)
{
    QByteArray input = container;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(source, unpacked, report);
    return report;
}

QByteArray zlibStream(const QByteArray& plain)
{
    // Drops the 4-byte size that qCompress writes first, leaving a bare zlib stream.
    return qCompress(plain).mid(4);
}

// Frames the payload with a positive length, which marks it as deflated whatever it holds; that is
// how non-zlib bytes reach the inflater.
QByteArray chunkOf(const QByteArray& payload)
{
    return lengthBytes(qint32(payload.size())) + payload;
}

// The first four letters matter: read as a little-endian length, "obje" is 0x656A626F, or
// 1701470831, the number the plain_text row expects.
const QByteArray text = "object Label1: TMLabel\r\n  Caption = 'Hello'\r\nend\r\n";
const QByteArray good = oracle::expectedContainer(text);

QByteArray flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x10);
    return bytes;
}

// One container and the exact words expected for it.
struct FaultCase {
    const char* name;
    QByteArray container;
    QString fault; // empty: the container is whole
};

class ContainerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContainerFault, IsToldInWords)
{
    const FaultCase& row = GetParam();
    const TDecompressReport report = reportOf(row.container);
    EXPECT_EQ(report.whole(), row.fault.isEmpty());
    // Compared as std::string so that gtest prints both texts readably when they differ.
    EXPECT_EQ(report.fault().toStdString(), row.fault.toStdString());
}

// The chunk with its 4-byte length field but without the end marker. It is also the offset at
// which a missing marker or a second chunk is reported.
const qint64 goodChunk = good.size() - 4;

// A bad length or a missing zlib header in the very first chunk is worded as "not a packed file";
// the same fault after a good chunk is not, as length_minus_one shows with its offset of 4 + 1 =
// 5. For length_most_negative the raw value must be printed, since its magnitude doesn't fit a
// qint32.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContainerFault,
    ::testing::Values(
        FaultCase{"whole", good, {}},
        FaultCase{"empty_text", lengthBytes(0), {}},
        // A chunk that inflates to exactly the bound is whole.
        FaultCase{"full_chunk", oracle::expectedContainer(QByteArray(Chunk, 'a')), {}},
        FaultCase{"nothing", {}, "it is empty"},
        FaultCase{"cut_in_chunk", good.chopped(8),
                  QStringLiteral("chunk of %1 bytes is cut off after %2 bytes (at byte 0)")
                      .arg(goodChunk - 4)
                      .arg(goodChunk - 8)},
        FaultCase{"no_end_marker", good.chopped(4),
                  QStringLiteral("the data ends without the end marker (at byte %1)")
                      .arg(goodChunk)},
        FaultCase{"length_minus_one", lengthBytes(-1) + "x" + lengthBytes(16385),
                  "chunk length 16385 exceeds 16384 bytes (at byte 5)"},
        FaultCase{"length_most_negative", lengthBytes(std::numeric_limits<qint32>::min()),
                  "it is not a packed file: chunk length -2147483648 exceeds 16384 bytes (at "
                  "byte 0)"},
        FaultCase{"plain_text", text,
                  "it is not a packed file: chunk length 1701470831 exceeds 16384 bytes (at "
                  "byte 0)"},
        FaultCase{"no_zlib_header", chunkOf("plain words, not deflated") + lengthBytes(0),
                  "it is not a packed file: the chunk at byte 0 is damaged: incorrect header "
                  "check"},
        FaultCase{"inflates_past_bound",
                  chunkOf(zlibStream(QByteArray(Chunk + 1, 'b'))) + lengthBytes(0),
                  "the chunk at byte 0 is damaged: it inflates to more than 16384 bytes"},
        FaultCase{"bytes_after_stream", chunkOf(zlibStream(text) + "xy") + lengthBytes(0),
                  "the chunk at byte 0 is damaged: 2 bytes follow its zlib stream"},
        FaultCase{"checksum_flipped", flipped(good, good.size() - 5),
                  "the chunk at byte 0 is damaged: incorrect data check"},
        FaultCase{"bytes_after_end", good + "junk", "4 bytes follow the end marker"},
        // The first chunk's fault is the one told.
        FaultCase{"later_chunk_damaged",
                  good.chopped(4) + chunkOf("not deflated either") + lengthBytes(0),
                  QStringLiteral("the chunk at byte %1 is damaged: incorrect header check")
                      .arg(goodChunk)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The bytes after the end marker are counted, not read: a sequential source
// is not drained.
TEST(ContainerFault, ASequentialSourceIsNotReadPastTheEndMarker)
{
    QByteArray input = good + "more to come";
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    // Passes reads through to the buffer but calls itself sequential, so the unpacker can't seek
    // in it, while the test can still ask the buffer how far it was read.
    struct Sequential : QIODevice {
        QIODevice& inner;
        explicit Sequential(QIODevice& from) : inner(from)
        {
            // Without Unbuffered, QIODevice could fetch more than was asked for, and the buffer's
            // position would no longer tell what the unpacker took.
            open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        }
        bool isSequential() const override { return true; }
        qint64 readData(char* data, qint64 size) override { return inner.read(data, size); }
        qint64 writeData(const char*, qint64) override { return -1; }
        qint64 bytesAvailable() const override
        {
            return inner.bytesAvailable() + QIODevice::bytesAvailable();
        }
    } source(buffer);
    QBuffer unpacked;
    TDecompressReport report;
    EXPECT_TRUE(TCompressCtrl().DecompressStream(source, unpacked, report));
    EXPECT_EQ(unpacked.data(), text);
    // "more to come" is 12 bytes, known through bytesAvailable() and not by reading them.
    EXPECT_EQ(report.trailingBytes, 12);
    EXPECT_EQ(buffer.pos(), good.size());
}

} // namespace
