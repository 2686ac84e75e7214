#include "compressed_stream.h"

#include <QBuffer>
#include <QtEndian>

#include <array>
#include <cstdlib>
#include <zlib.h>

namespace {

using ChunkBuffer = std::array<char, TCompressCtrl::ChunkSize>;

// One zlib state serves every piece of a container. Setting it up allocates
// and clears a few hundred KiB, which cost more than packing a 16 KiB piece;
// a reset gives the same bytes as a fresh state with the same settings.
class PieceDeflater {
public:
    PieceDeflater()
        : m_ready(deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8,
                               Z_DEFAULT_STRATEGY) == Z_OK)
    {
    }
    ~PieceDeflater()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    PieceDeflater(const PieceDeflater&) = delete;
    PieceDeflater& operator=(const PieceDeflater&) = delete;

    // Deflates one piece into `output` as a zlib stream of its own. Returns
    // the size of that stream, or -1 when it does not fit into ChunkSize bytes.
    int deflatePiece(const char* input, int inputSize, char* output)
    {
        if (!m_ready)
            return -1;
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
        m_stream.avail_in = static_cast<uInt>(inputSize);
        m_stream.next_out = reinterpret_cast<Bytef*>(output);
        m_stream.avail_out = TCompressCtrl::ChunkSize;
        const bool fitted = deflate(&m_stream, Z_FINISH) == Z_STREAM_END;
        const int produced = static_cast<int>(m_stream.total_out);
        deflateReset(&m_stream);
        return fitted ? produced : -1;
    }

private:
    z_stream m_stream{};
    bool m_ready;
};

class PieceInflater {
public:
    PieceInflater() : m_ready(inflateInit2(&m_stream, MAX_WBITS) == Z_OK) {}
    ~PieceInflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    PieceInflater(const PieceInflater&) = delete;
    PieceInflater& operator=(const PieceInflater&) = delete;

    // Inflates one chunk with a single call, as the format demands: whatever
    // inflate produced is the chunk's content, even when it reports an error.
    int inflatePiece(const char* input, int inputSize, ChunkBuffer& output, QString& damage)
    {
        if (!m_ready) {
            damage = QStringLiteral("the inflate state could not be set up");
            return 0;
        }
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
        m_stream.avail_in = static_cast<uInt>(inputSize);
        m_stream.next_out = reinterpret_cast<Bytef*>(output.data());
        m_stream.avail_out = static_cast<uInt>(output.size());
        const int result = inflate(&m_stream, Z_NO_FLUSH);
        const int produced = static_cast<int>(m_stream.total_out);
        if (result == Z_STREAM_END && m_stream.avail_in > 0)
            damage = QStringLiteral("%1 bytes follow its zlib stream").arg(m_stream.avail_in);
        else if (result != Z_STREAM_END && m_stream.avail_out == 0)
            damage = QStringLiteral("it inflates to more than %1 bytes").arg(output.size());
        else if (result != Z_STREAM_END)
            damage = m_stream.msg ? QString::fromLatin1(m_stream.msg)
                                  : QStringLiteral("the deflated data ends early");
        inflateReset(&m_stream);
        return produced;
    }

private:
    z_stream m_stream{};
    bool m_ready;
};

bool seekToStart(QIODevice& source)
{
    return source.isSequential() || source.seek(0);
}

// Reads until `size` bytes are in or the source gives no more, so that a
// source handing out data in small portions still yields whole pieces.
// Returns the bytes read, or -1 when reading failed before any came.
qint64 readUpTo(QIODevice& source, char* into, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const qint64 got = source.read(into + total, size - total);
        if (got < 0)
            return total > 0 ? total : -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

bool writeAll(QIODevice& destination, const char* data, qint64 size)
{
    return destination.write(data, size) == size;
}

// A chunk as it is written, its length in front of its bytes, so that it
// goes out in one write: an unbuffered destination then takes it with one
// system call and no copy.
class ChunkFrame {
public:
    char* body() { return m_bytes.data() + LengthSize; }

    // Writes the length and as many bytes of the body as it stands for.
    bool writeTo(QIODevice& destination, qint32 length)
    {
        qToLittleEndian(length, m_bytes.data());
        return writeAll(destination, m_bytes.data(), LengthSize + std::abs(qint64(length)));
    }

private:
    static constexpr int LengthSize = 4;
    std::array<char, LengthSize + TCompressCtrl::ChunkSize> m_bytes;
};

// RFC 1950: deflate with a window of at most 32 KiB, and the header's two
// bytes a multiple of 31.
bool startsLikeZlib(const char* data, qint64 size)
{
    if (size < 2)
        return false;
    const auto first = static_cast<unsigned char>(data[0]);
    const auto second = static_cast<unsigned char>(data[1]);
    return (first & 0x0F) == Z_DEFLATED && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0;
}

// What is left of the source once the terminator was read, without
// reading it.
qint64 bytesAfter(const QIODevice& source)
{
    return source.isSequential() ? source.bytesAvailable() : source.size() - source.pos();
}

bool failAt(TDecompressReport& report, qint64 offset, const QString& problem)
{
    report.complete = false;
    report.problemOffset = offset;
    report.problem = problem;
    return false;
}

bool refusedAt(TDecompressReport& report, qint64 offset, const QIODevice& destination)
{
    return failAt(report, offset,
                  QStringLiteral("the output refused the data (%1)").arg(destination.errorString()));
}

void resetDestination(QBuffer& destination)
{
    if (!destination.isOpen())
        destination.open(QIODevice::ReadWrite);
    destination.buffer().clear();
    destination.seek(0);
}

} // namespace

QString TDecompressReport::fault() const
{
    if (empty)
        return QStringLiteral("it is empty");
    QString first;
    if (!complete)
        first = QStringLiteral("%1 (at byte %2)").arg(problem).arg(problemOffset);
    else if (damagedChunkOffset >= 0)
        first = QStringLiteral("the chunk at byte %1 is damaged: %2")
                    .arg(damagedChunkOffset)
                    .arg(damage);
    else if (trailingBytes > 0)
        first = QStringLiteral("%1 bytes follow the end marker").arg(trailingBytes);
    return notContainer ? QStringLiteral("it is not a packed file: ") + first : first;
}

bool TCompressCtrl::CompressStream(QIODevice& source, QIODevice& destination)
{
    if (!seekToStart(source))
        return false;
    PieceDeflater deflater;
    ChunkFrame plain;
    ChunkFrame packed;
    for (;;) {
        const qint64 read = readUpTo(source, plain.body(), ChunkSize);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        const int pieceSize = static_cast<int>(read);
        const int packedSize = deflater.deflatePiece(plain.body(), pieceSize, packed.body());
        const bool written = packedSize >= 0 ? packed.writeTo(destination, packedSize)
                                             : plain.writeTo(destination, -pieceSize);
        if (!written)
            return false;
    }
    return plain.writeTo(destination, 0);
}

bool TCompressCtrl::DecompressStream(QIODevice& source, QIODevice& destination)
{
    TDecompressReport ignored;
    return DecompressStream(source, destination, ignored);
}

bool TCompressCtrl::DecompressStream(QIODevice& source, QIODevice& destination,
                                     TDecompressReport& report)
{
    report = TDecompressReport{};
    if (!seekToStart(source))
        return failAt(report, 0, QStringLiteral("the source cannot be read from its start"));
    PieceInflater inflater;
    ChunkBuffer input;
    ChunkBuffer output;
    qint64 chunkOffset = 0;
    for (;;) {
        char lengthBytes[4];
        const qint64 lengthRead = readUpTo(source, lengthBytes, 4);
        if (lengthRead != 4) {
            report.empty = chunkOffset == 0 && lengthRead <= 0;
            return failAt(report, chunkOffset,
                          QStringLiteral("the data ends without the end marker"));
        }
        const qint32 length = qFromLittleEndian<qint32>(lengthBytes);
        if (length == 0) {
            report.trailingBytes = bytesAfter(source);
            return true;
        }
        // A length beyond one chunk is never written; reading it would
        // overrun the chunk buffer, so the container is refused here.
        const qint64 size = std::abs(static_cast<qint64>(length));
        if (size > ChunkSize) {
            report.notContainer = chunkOffset == 0;
            return failAt(
                report, chunkOffset,
                QStringLiteral("chunk length %1 exceeds %2 bytes").arg(length).arg(ChunkSize));
        }
        const qint64 got = readUpTo(source, input.data(), size);
        if (got != size)
            return failAt(report, chunkOffset,
                          QStringLiteral("chunk of %1 bytes is cut off after %2 bytes")
                              .arg(size)
                              .arg(qMax<qint64>(got, 0)));
        if (length < 0) {
            if (!writeAll(destination, input.data(), size))
                return refusedAt(report, chunkOffset, destination);
        } else {
            QString damage;
            const int produced = inflater.inflatePiece(input.data(), length, output, damage);
            if (!writeAll(destination, output.data(), produced))
                return refusedAt(report, chunkOffset, destination);
            if (!damage.isEmpty() && report.damagedChunkOffset < 0) {
                report.damagedChunkOffset = chunkOffset;
                report.damage = damage;
                report.notContainer = chunkOffset == 0 && !startsLikeZlib(input.data(), size);
            }
        }
        chunkOffset += 4 + size;
    }
}

bool TCompressCtrl::CompressStream(QIODevice& source, QBuffer& destination)
{
    resetDestination(destination);
    const bool ok = CompressStream(source, static_cast<QIODevice&>(destination));
    destination.seek(0);
    return ok;
}

bool TCompressCtrl::DecompressStream(QIODevice& source, QBuffer& destination)
{
    TDecompressReport ignored;
    return DecompressStream(source, destination, ignored);
}

bool TCompressCtrl::DecompressStream(QIODevice& source, QBuffer& destination,
                                     TDecompressReport& report)
{
    resetDestination(destination);
    const bool ok = DecompressStream(source, static_cast<QIODevice&>(destination), report);
    destination.seek(0);
    return ok;
}
