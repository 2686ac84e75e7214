#pragma once

#include <QString>

class QBuffer;
class QIODevice;

// What a decompression met on its way, for callers that want more than the
// Boolean: the command-line tool and the strict readers of stored files.
struct TDecompressReport {
    bool complete = true;           // false: the container stopped before its terminator
    QString problem;                // why it stopped, empty when complete
    qint64 problemOffset = -1;      // byte offset in the container where it stopped
    qint64 damagedChunkOffset = -1; // first deflated chunk that did not inflate cleanly
    QString damage;                 // what was wrong with that chunk
    qint64 trailingBytes = 0;       // bytes after the terminator, which no writer leaves
    // The fault lies in the first chunk's frame: the data was never a container.
    bool notContainer = false;
    bool empty = false; // the source held no byte at all

    // Nothing was cut off, damaged or left over.
    bool whole() const { return complete && damagedChunkOffset < 0 && trailingBytes == 0; }
    // The first fault in words ("the chunk at byte 20 is damaged: ..."); empty when whole.
    QString fault() const;
};

// The chunked container of every stored file: the plain bytes cut into pieces
// of at most ChunkSize bytes, each one a zlib stream of its own or, where the
// zlib stream does not fit into ChunkSize bytes, kept plain. Each chunk is
// preceded by its signed little-endian 32-bit length (negative for plain
// chunks); a zero length ends the container.
//
// By the format a deflated chunk inflates to at most ChunkSize bytes, and it
// is inflated with one call into a ChunkSize buffer: one that would give more
// is damaged, and its first ChunkSize bytes are all it contributes.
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

    // As DecompressStream, and tells where and why the data was short,
    // damaged or followed by more. A damaged deflated chunk still counts as
    // success, as its output (possibly none) is kept and reading goes on;
    // bytes after the terminator are counted, never read.
    bool DecompressStream(QIODevice& source, QIODevice& destination, TDecompressReport& report);

    // The in-memory forms the readers use: the buffer is opened if need be,
    // cleared first and left positioned at 0, whatever the result.
    bool CompressStream(QIODevice& source, QBuffer& destination);
    bool DecompressStream(QIODevice& source, QBuffer& destination);
    bool DecompressStream(QIODevice& source, QBuffer& destination, TDecompressReport& report);
};
