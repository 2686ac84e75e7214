// The chunked container: unpacking any bytes ends, stays within the chunk
// buffers and tells the truth about where it stopped; packing the same bytes
// and unpacking them gives them back.
#include "fuzz_support.h"
#include "storage/compressed_stream.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input = fuzzInput(data, size);
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    TCompressCtrl container;

    QBuffer unpacked;
    TDecompressReport report;
    const bool complete = container.DecompressStream(source, unpacked, report);
    if (complete != report.complete)
        fuzzFailure("the result and the report disagree");
    if (!complete && (report.problemOffset < 0 || report.problemOffset > input.size()))
        fuzzFailure("the problem lies outside the data");
    // Every chunk takes at least its 4-byte length and gives at most ChunkSize bytes.
    if (unpacked.size() > (input.size() / 4) * TCompressCtrl::ChunkSize)
        fuzzFailure("more output than the chunks can hold");

    QBuffer packed;
    if (!container.CompressStream(source, packed))
        fuzzFailure("packing a buffer failed");
    QBuffer back;
    if (!container.DecompressStream(packed, back) || back.data() != input)
        fuzzFailure("packed bytes do not unpack to themselves");
    return 0;
}
