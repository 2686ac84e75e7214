#pragma once

#include <QString>

class QBuffer;
class QIODevice;

// What a decompression met on its way, for callers that want more than the
// Boolean (the command-line tool reports it; the readers ignore it).
struct TDecompressReport {
    bool complete = true;           // false: the container stopped before its terminator
    QString problem;                // why it stopped, empty when complete
    qint64 problemOffset = -1;      // byte offset in the container where it stopped
    qint64 damagedChunkOffset = -1; // first deflated chunk that did not inflate cleanly
    QString damage;                 // zlib's word on that chunk
};

// The chunked container of every stored file: the plain bytes cut into pieces
// of at most ChunkSize bytes, each one a zlib stream of its own or, where the
// zlib stream does not fit into ChunkSize bytes, kept plain. Each chunk is
// preceded by its signed little-endian 32-bit length (negative for plain
// chunks); a zero length ends the container.
//
// Work is done one piece at a time: memory stays at a few chunk buffers and
// one zlib state whatever the size of the data, so files can be streamed.
class TCompressCtrl {
public:
    static constexpr int ChunkSize = 16384;

    // Both operations read the whole source from its first byte (a sequential
    // source from where it stands, until it gives no more) and write to the
    // destination at its current position, which must be open for writing.
    // They return false only when the data could not be carried through,
    // including a destination that refused to take it.
    bool CompressStream(QIODevice& source, QIODevice& destination);
    bool DecompressStream(QIODevice& source, QIODevice& destination);

    // As DecompressStream, and tells where and why the data was short or
    // damaged. A damaged deflated chunk still counts as success, as its
    // output (possibly none) is kept and reading goes on.
    bool DecompressStream(QIODevice& source, QIODevice& destination, TDecompressReport& report);

    // The in-memory forms the readers use: the buffer is opened if need be,
    // cleared first and left positioned at 0, whatever the result.
    bool CompressStream(QIODevice& source, QBuffer& destination);
    bool DecompressStream(QIODevice& source, QBuffer& destination);
    bool DecompressStream(QIODevice& source, QBuffer& destination, TDecompressReport& report);
};
