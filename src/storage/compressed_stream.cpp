#include "compressed_stream.h"

#include <QBuffer>
#include <QtEndian>

#include <array>
#include <cstdlib>
#include <zlib.h>

namespace {

using ChunkBuffer = std::array<char, TCompressCtrl::ChunkSize>;

void resetDestination(QBuffer& destination)
{
    if (!destination.isOpen())
        destination.open(QIODevice::ReadWrite);
    destination.buffer().clear();
    destination.seek(0);
}

void writeLength(QBuffer& destination, qint32 length)
{
    char bytes[4];
    qToLittleEndian(length, bytes);
    destination.write(bytes, sizeof bytes);
}

// Deflates one piece into `output` with the container's fixed stream settings.
// Returns the size of the zlib stream, or -1 when it does not fit the buffer.
int deflatePiece(const char* input, int inputSize, ChunkBuffer& output)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return -1;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    stream.avail_in = static_cast<uInt>(inputSize);
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const bool fitted = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    const int produced = static_cast<int>(stream.total_out);
    deflateEnd(&stream);
    return fitted ? produced : -1;
}

// Inflates one chunk with a single call, as the format demands: whatever
// inflate produced is the chunk's content, even when it reports an error.
int inflatePiece(const char* input, int inputSize, ChunkBuffer& output, QString& damage)
{
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS) != Z_OK) {
        damage = QStringLiteral("the inflate state could not be set up");
        return 0;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    stream.avail_in = static_cast<uInt>(inputSize);
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = inflate(&stream, Z_NO_FLUSH);
    const int produced = static_cast<int>(stream.total_out);
    if (result != Z_STREAM_END)
        damage = stream.msg ? QString::fromLatin1(stream.msg)
                            : QStringLiteral("the deflated data ends early");
    inflateEnd(&stream);
    return produced;
}

bool failAt(TDecompressReport& report, qint64 offset, const QString& problem)
{
    report.complete = false;
    report.problemOffset = offset;
    report.problem = problem;
    return false;
}

} // namespace

bool TCompressCtrl::CompressStream(QIODevice& source, QBuffer& destination)
{
    resetDestination(destination);
    if (!source.seek(0)) {
        destination.seek(0);
        return false;
    }
    ChunkBuffer input;
    ChunkBuffer output;
    bool ok = true;
    for (;;) {
        const qint64 read = source.read(input.data(), ChunkSize);
        if (read < 0)
            ok = false;
        if (read <= 0)
            break;
        const int inputSize = static_cast<int>(read);
        const int packed = deflatePiece(input.data(), inputSize, output);
        if (packed >= 0) {
            writeLength(destination, packed);
            destination.write(output.data(), packed);
        } else {
            writeLength(destination, -inputSize);
            destination.write(input.data(), inputSize);
        }
    }
    if (ok)
        writeLength(destination, 0);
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
    report = TDecompressReport{};
    resetDestination(destination);
    const bool ok = [&] {
        if (!source.seek(0))
            return failAt(report, 0, QStringLiteral("the source cannot be read from its start"));
        ChunkBuffer input;
        ChunkBuffer output;
        for (;;) {
            const qint64 chunkOffset = source.pos();
            char lengthBytes[4];
            if (source.read(lengthBytes, 4) != 4)
                return failAt(report, chunkOffset,
                              QStringLiteral("the data ends without the end marker"));
            const qint32 length = qFromLittleEndian<qint32>(lengthBytes);
            if (length == 0)
                return true;
            // A length beyond one chunk is never written; reading it would
            // overrun the chunk buffer, so the container is refused here.
            const qint64 size = std::abs(static_cast<qint64>(length));
            if (size > ChunkSize)
                return failAt(
                    report, chunkOffset,
                    QStringLiteral("chunk length %1 exceeds %2 bytes").arg(length).arg(ChunkSize));
            const qint64 got = source.read(input.data(), size);
            if (got != size)
                return failAt(report, chunkOffset,
                              QStringLiteral("chunk of %1 bytes is cut off after %2 bytes")
                                  .arg(size)
                                  .arg(qMax<qint64>(got, 0)));
            if (length < 0) {
                destination.write(input.data(), size);
                continue;
            }
            QString damage;
            const int produced = inflatePiece(input.data(), length, output, damage);
            destination.write(output.data(), produced);
            if (!damage.isEmpty() && report.damagedChunkOffset < 0) {
                report.damagedChunkOffset = chunkOffset;
                report.damage = damage;
            }
        }
    }();
    destination.seek(0);
    return ok;
}
