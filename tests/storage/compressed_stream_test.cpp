/*
 * Exercises TCompressCtrl in both directions: packing bytes into a chunked container, and
 * unpacking whole, cut and damaged ones. A container is a run of chunks, each a little-endian
 * signed 32-bit length and its payload: a positive length announces a zlib stream, a negative one
 * plain bytes, and zero ends the container. The helpers compress() and decompress() run the
 * streams over in-memory buffers, and the results are compared with the oracle's model or with
 * containers spliced together by hand. Hard faults make unpacking return false with the earlier
 * chunks kept, while a damaged deflated chunk is noted in the report and unpacking goes on.
 */
#include "storage/compressed_stream.h"
#include "support/container_oracle.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

namespace {

using oracle::Chunk;
using oracle::expectedContainer;
using oracle::lengthBytes;
using oracle::randomBytes;
using oracle::textBytes;

QByteArray compress(const QByteArray& data)
{
    // QBuffer needs a pointer to a modifiable array that outlives it, so the const argument is
    // copied into a local first.
    QByteArray input = data;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    // Handed over unopened: a closed QBuffer refuses writes, so CompressStream has to open it.
    QBuffer destination;
    // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions that return
    // void.
    EXPECT_TRUE(TCompressCtrl().CompressStream(source, destination));
    EXPECT_EQ(destination.pos(), 0);
    return destination.data();
}

// What one unpacking leaves behind, gathered so that a test can check the return value, the bytes,
// the final position and the report together.
struct Decompressed {
    bool result;
    QByteArray bytes;
    qint64 position;
    TDecompressReport report;
};

Decompressed decompress(const QByteArray& container)
{
    QByteArray input = container;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    // Old content with the position at its end: an exact comparison of the bytes fails if
    // DecompressStream doesn't clear the destination, and the position check fails if it doesn't
    // rewind.
    destination.write("left over from before");
    Decompressed out{};
    out.result = TCompressCtrl().DecompressStream(source, destination, out.report);
    out.bytes = destination.data();
    out.position = destination.pos();
    return out;
}

// Reads the signed length field at the offset. There is no bounds check, so the caller must make
// sure that four bytes are there; the offset need not be aligned.
qint32 lengthAt(const QByteArray& container, qsizetype offset)
{
    return qFromLittleEndian<qint32>(container.constData() + offset);
}

struct RoundTripCase {
    const char* name;
    QByteArray data;
};

class ContainerRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ContainerRoundTrip, PacksByteExactlyAndRestoresTheInput)
{
    const QByteArray& data = GetParam().data;
    const QByteArray container = compress(data);
    // Comparing with the independent model pins the layout itself; a round trip alone would also
    // pass for a wrong layout that both directions share.
    EXPECT_EQ(container, expectedContainer(data));
    const Decompressed restored = decompress(container);
    EXPECT_TRUE(restored.result);
    EXPECT_TRUE(restored.report.complete);
    // A negative offset means that no chunk was damaged; 0 can't serve for that, since it is the
    // offset of the first chunk.
    EXPECT_LT(restored.report.damagedChunkOffset, 0);
    EXPECT_EQ(restored.position, 0);
    EXPECT_EQ(restored.bytes, data);
}

// Sizes sit on the chunk bounds: 16384 bytes fill one chunk, and 16385 spill a single byte into a
// second. In random_then_text, 3 * 16384 + 5 random bytes fill three chunks and leave five at the
// head of a fourth, which goes on with text. The 2 MiB text makes 128 full chunks.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ContainerRoundTrip,
    ::testing::Values(RoundTripCase{"empty", {}}, RoundTripCase{"one_byte", "x"},
                      RoundTripCase{"random_100", randomBytes(100)},
                      RoundTripCase{"repeated_16384", QByteArray(Chunk, 'a')},
                      RoundTripCase{"repeated_16385", QByteArray(Chunk + 1, 'a')},
                      RoundTripCase{"random_16384", randomBytes(Chunk)},
                      RoundTripCase{"random_then_text",
                                    randomBytes(3 * Chunk + 5) + textBytes(9000)},
                      RoundTripCase{"text_2MiB", textBytes(2 << 20)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CompressStream, ChunkLayoutFollowsTheRoomRule)
{
    EXPECT_EQ(compress({}), QByteArray(4, '\0'));

    const QByteArray repeated = compress(QByteArray(Chunk, 'a'));
    const qint32 first = lengthAt(repeated, 0);
    EXPECT_GT(first, 0);
    // Length field, payload and end marker account for the whole size, so the 16384 bytes went
    // into exactly one chunk.
    EXPECT_EQ(repeated.size(), 4 + first + 4);

    const QByteArray twoChunks = compress(QByteArray(Chunk + 1, 'a'));
    // The second length field follows the first one's four bytes and its payload.
    const qint32 secondOffset = 4 + lengthAt(twoChunks, 0);
    const qint32 second = lengthAt(twoChunks, secondOffset);
    ASSERT_GT(second, 0);
    // The second chunk with an end marker of its own must unpack alone, which shows that its
    // stream doesn't lean on the chunk before.
    const QByteArray secondAlone = twoChunks.mid(secondOffset, 4 + second) + lengthBytes(0);
    EXPECT_EQ(decompress(secondAlone).bytes, QByteArray(1, 'a'));

    const QByteArray incompressible = compress(randomBytes(Chunk));
    // Random bytes don't shrink, and the zlib framing would push them past 16384, so the chunk is
    // kept plain and its length is negated.
    EXPECT_EQ(lengthAt(incompressible, 0), -Chunk);
    EXPECT_EQ(incompressible.mid(4, Chunk), randomBytes(Chunk));

    // Stored deflated whenever it fits, even when that is larger than plain.
    const qint32 small = lengthAt(compress(randomBytes(100)), 0);
    // Keeping the bytes plain would give -100. As one stored deflate block they take 2 header, 5
    // block, 100 data and 4 checksum bytes, 111 in all, which lies inside the accepted range.
    EXPECT_GT(small, 100);
    EXPECT_LE(small, 120);
}

// Pieces of every kind side by side: text, incompressible bytes (kept plain,
// their deflate left unfinished), runs of one byte, half-and-half, and a
// short last piece, so one zlib state goes through all the transitions.
QByteArray mixedPieces()
{
    QByteArray data;
    // The kinds take turns by piece % 4, so pieces 1, 5, 9, 13, 17 and 21 are the incompressible
    // ones. Seeds and letters change with the piece, and each text piece drops 97 * piece leading
    // bytes, to keep pieces of one kind from being copies.
    for (int piece = 0; piece < 24; ++piece) {
        const quint32 seed = quint32(100 + piece);
        switch (piece % 4) {
        case 0: data += textBytes(Chunk + 97 * piece).right(Chunk); break;
        case 1: data += randomBytes(Chunk, seed); break;
        case 2: data += QByteArray(Chunk, char('a' + piece)); break;
        default: data += randomBytes(Chunk / 2, seed) + textBytes(Chunk / 2); break;
        }
    }
    return data + textBytes(777);
}

TEST(CompressStream, EveryPieceMatchesAFreshStreamWhateverCameBefore)
{
    const QByteArray data = mixedPieces();
    const QByteArray container = compress(data);
    qsizetype at = 0;
    int plainChunks = 0;
    for (qsizetype start = 0; start < data.size(); start += Chunk) {
        const QByteArray piece = data.mid(start, Chunk);
        // The model packs this piece on its own; its end marker is cut off because in the full
        // container another chunk or the shared marker follows.
        const QByteArray alone = expectedContainer(piece).chopped(4);
        EXPECT_EQ(container.mid(at, alone.size()), alone) << "piece at " << start;
        plainChunks += lengthAt(alone, 0) < 0 ? 1 : 0;
        // Advances by the model's size, so after a mismatch in size the later pieces are compared
        // at shifted offsets and fail too. The first failure is the one to look at.
        at += alone.size();
    }
    EXPECT_EQ(container.mid(at), lengthBytes(0));
    EXPECT_EQ(plainChunks, 6); // the incompressible pieces, one in four
    EXPECT_EQ(decompress(container).bytes, data);
}

TEST(CompressStream, ReadsTheSourceFromItsStartAndClearsTheDestination)
{
    QByteArray input = textBytes(5000);
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    // With the position at the end, a reader that doesn't rewind would find nothing to pack.
    source.seek(input.size());
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    // Far more than 5000 bytes of input can pack to, so an overwrite without truncation would
    // leave a tail of z's.
    destination.write(QByteArray(100000, 'z'));
    ASSERT_TRUE(TCompressCtrl().CompressStream(source, destination));
    EXPECT_EQ(destination.pos(), 0);
    EXPECT_EQ(destination.data(), expectedContainer(input));
}

TEST(DecompressStream, ReadsTheSourceFromItsStart)
{
    QByteArray container = compress("hello");
    QBuffer source(&container);
    source.open(QIODevice::ReadOnly);
    source.seek(container.size());
    QBuffer destination;
    ASSERT_TRUE(TCompressCtrl().DecompressStream(source, destination));
    EXPECT_EQ(destination.data(), "hello");
}

// A container that can't be unpacked to its end. problemOffset is where the failing chunk's length
// field starts, not the byte at which the data runs out.
struct BrokenCase {
    const char* name;
    QByteArray container;
    QByteArray keptBytes;
    qint64 problemOffset;
};

class BrokenContainer : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContainer, FailsKeepingEarlierChunksAtPositionZero)
{
    const BrokenCase& broken = GetParam();
    const Decompressed out = decompress(broken.container);
    EXPECT_FALSE(out.result);
    EXPECT_FALSE(out.report.complete);
    EXPECT_FALSE(out.report.problem.isEmpty());
    EXPECT_EQ(out.report.problemOffset, broken.problemOffset);
    EXPECT_EQ(out.bytes, broken.keptBytes);
    EXPECT_EQ(out.position, 0);
}

// These constants are initialised in the order they stand here, so firstPiece must stay above
// firstChunk, which is built from it.
const QByteArray firstPiece = textBytes(Chunk);
const QByteArray firstChunk = compress(firstPiece).chopped(4);
// Random bytes are stored plain, so this chunk is 4 + 16384 bytes long; its first 300 bytes hold
// the length and 296 bytes of payload.
const QByteArray secondChunk = compress(randomBytes(Chunk)).chopped(4);

// Both too-large cases supply all 16385 announced bytes, so it is the length limit that must
// refuse them and not a shortage of data.
INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenContainer,
    ::testing::Values(BrokenCase{"cut_inside_last_chunk", firstChunk + secondChunk.left(300),
                                 firstPiece, firstChunk.size()},
                      BrokenCase{"no_terminator", firstChunk, firstPiece, firstChunk.size()},
                      BrokenCase{"cut_inside_length", firstChunk + QByteArray(2, '\0'), firstPiece,
                                 firstChunk.size()},
                      BrokenCase{"plain_length_too_large",
                                 firstChunk + lengthBytes(-(Chunk + 1)) +
                                     QByteArray(Chunk + 1, 'p') + lengthBytes(0),
                                 firstPiece, firstChunk.size()},
                      BrokenCase{"deflated_length_too_large",
                                 lengthBytes(Chunk + 1) + QByteArray(Chunk + 1, 'p') +
                                     lengthBytes(0),
                                 {},
                                 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DecompressStream, DamagedDeflatedChunkKeepsGoingAndSucceeds)
{
    QByteArray damaged = compress("first chunk text").chopped(4);
    // Bytes 0 to 3 are the length and 4 to 5 the zlib header, so index 6 is the first byte of
    // deflate data: the length stays valid and just the stream breaks.
    damaged[6] = char(damaged[6] ^ 0x5A);
    const QByteArray container = damaged + lengthBytes(-5) + "plain" + lengthBytes(0);
    const Decompressed out = decompress(container);
    EXPECT_TRUE(out.result);
    EXPECT_TRUE(out.report.complete);
    EXPECT_EQ(out.report.damagedChunkOffset, 0);
    EXPECT_FALSE(out.report.damage.isEmpty());
    // Only the ending is checked, since how much a broken stream yields before its error isn't
    // fixed here.
    EXPECT_TRUE(out.bytes.endsWith("plain"));
    EXPECT_EQ(out.position, 0);
}

// A chunk whose stream runs past the chunk buffer leaves inflate half way,
// and a damaged one leaves it in error; neither may reach the next chunk.
TEST(DecompressStream, ChunksAfterAnOverlongOrDamagedOneInflateCleanly)
{
    // qCompress puts a 4-byte size before the zlib stream, which mid(4) drops. The 21384 equal
    // bytes deflate to a short payload, so the length passes and the overrun shows only while
    // inflating.
    const QByteArray overlongStream = qCompress(QByteArray(Chunk + 5000, 'b')).mid(4);
    const QByteArray overlong = lengthBytes(qint32(overlongStream.size())) + overlongStream;
    QByteArray damaged = compress("first chunk text").chopped(4);
    damaged[6] = char(damaged[6] ^ 0x5A);
    const QByteArray secondPiece = textBytes(3 * Chunk).right(Chunk);
    const QByteArray container = overlong + firstChunk + damaged + compress(secondPiece);

    const Decompressed out = decompress(container);
    EXPECT_TRUE(out.result);
    EXPECT_TRUE(out.report.complete);
    // Two chunks are faulty; the report must keep the offset of the first.
    EXPECT_EQ(out.report.damagedChunkOffset, 0);
    // The overlong chunk contributes its first 16384 bytes, and the sound chunk after it must
    // follow directly.
    EXPECT_TRUE(out.bytes.startsWith(QByteArray(QByteArray(Chunk, 'b') + firstPiece)));
    EXPECT_TRUE(out.bytes.endsWith(secondPiece));
}

TEST(DecompressStream, NothingAfterTheTerminatorIsRead)
{
    const QByteArray container = compress("kept") + "trailing junk";
    const Decompressed out = decompress(container);
    EXPECT_TRUE(out.result);
    EXPECT_EQ(out.bytes, "kept");
}

// The report tells the first fault of a container in words, for readers
// that refuse what is not whole.
QByteArray zlibStream(const QByteArray& plain)
{
    return qCompress(plain).mid(4);
}

// The length is always written as given by the size, so a non-empty payload is announced as
// deflated even when it is no zlib stream at all.
QByteArray chunkOf(const QByteArray& payload)
{
    return lengthBytes(qint32(payload.size())) + payload;
}

const QByteArray blockText = "object Label1: TMLabel\r\n  Caption = 'Hello'\r\nend\r\n";
const QByteArray good = oracle::expectedContainer(blockText);

// Takes its bytes by value, so the shared constant stays as it is while one bit of the copy
// changes.
QByteArray flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x10);
    return bytes;
}

struct FaultCase {
    const char* name;
    QByteArray container;
    QString fault; // empty: the container is whole
};

class ContainerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContainerFault, IsToldInWords)
{
    const FaultCase& row = GetParam();
    const TDecompressReport report = decompress(row.container).report;
    // whole() and an empty fault() must agree, so a row needs just the expected text.
    EXPECT_EQ(report.whole(), row.fault.isEmpty());
    EXPECT_EQ(report.fault().toStdString(), row.fault.toStdString());
}

// Size of the one chunk with its length field, and so the offset of whatever follows it. Its
// payload is goodChunk - 4 bytes.
const qint64 goodChunk = good.size() - 4;

// In cut_in_chunk, chopping 8 bytes removes the end marker and 4 payload bytes, leaving goodChunk
// - 8 of goodChunk - 4. In plain_text, the letters "obje" read as a little-endian number give
// 1701470831. In checksum_flipped, the fifth byte from the end is the last one of the zlib
// checksum, just before the end marker.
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
        FaultCase{"plain_text", blockText,
                  "it is not a packed file: chunk length 1701470831 exceeds 16384 bytes (at "
                  "byte 0)"},
        FaultCase{"no_zlib_header", chunkOf("plain words, not deflated") + lengthBytes(0),
                  "it is not a packed file: the chunk at byte 0 is damaged: incorrect header "
                  "check"},
        FaultCase{"inflates_past_bound",
                  chunkOf(zlibStream(QByteArray(Chunk + 1, 'b'))) + lengthBytes(0),
                  "the chunk at byte 0 is damaged: it inflates to more than 16384 bytes"},
        FaultCase{"bytes_after_stream", chunkOf(zlibStream(blockText) + "xy") + lengthBytes(0),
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
    struct Sequential : QIODevice {
        QIODevice& inner;
        explicit Sequential(QIODevice& from) : inner(from)
        {
            // Unbuffered keeps QIODevice from reading ahead out of the inner buffer, which would
            // move its position past the end marker and spoil the last check.
            open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        }
        bool isSequential() const override { return true; }
        qint64 readData(char* data, qint64 size) override { return inner.read(data, size); }
        qint64 writeData(const char*, qint64) override { return -1; }
        qint64 bytesAvailable() const override
        {
            // The base class adds whatever it holds in its own buffer, as Qt asks of overrides.
            return inner.bytesAvailable() + QIODevice::bytesAvailable();
        }
    } source(buffer);
    QBuffer unpacked;
    TDecompressReport report;
    EXPECT_TRUE(TCompressCtrl().DecompressStream(source, unpacked, report));
    EXPECT_EQ(unpacked.data(), blockText);
    EXPECT_EQ(report.trailingBytes, 12);
    // The inner position shows what was really consumed: the 12 trailing bytes are counted but
    // still unread.
    EXPECT_EQ(buffer.pos(), good.size());
}

} // namespace
