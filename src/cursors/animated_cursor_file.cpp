/*
 * Turns the bytes of an animated cursor file into decoded frames and a timed list of steps.
 * parseAnimatedCursor takes the body out of the RIFF form, collectParts splits it into chunks and
 * keeps the known ones, and assemble decodes the images and pairs each step with a frame index and
 * a duration. Damage found on the way comes back as an empty optional or false and ends the parse,
 * so a caller gets a complete animation or nothing.
 */
#include "animated_cursor_file.h"

#include "icon_cursor.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// Four id bytes, then the data length as a 32-bit little-endian number.
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype headerChunkSize = 36;
constexpr quint32 framesAreIcons = 0x1;
constexpr qint64 jiffiesPerSecond = 60;

// Does no bounds check: the caller must know that four bytes exist at the offset.
quint32 readLe32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

struct Chunk {
    QByteArray id;
    QByteArray data;
};

// The chunks laid end to end in the bytes, each padded to an even length;
// nothing when a chunk claims more bytes than there are.
std::optional<std::vector<Chunk>> splitChunks(const QByteArray& bytes)
{
    std::vector<Chunk> chunks;
    qsizetype offset = 0;
    while (offset + chunkHeaderSize <= bytes.size()) {
        const quint32 size = readLe32(bytes, offset + 4);
        const qsizetype dataOffset = offset + chunkHeaderSize;
        // The loop condition keeps the difference from going negative, and the 64-bit unsigned
        // comparison keeps a huge size from wrapping.
        if (size > quint64(bytes.size() - dataOffset))
            return std::nullopt;
        chunks.push_back({bytes.mid(offset, 4), bytes.mid(dataOffset, qsizetype(size))});
        // An odd size skips one pad byte: 5 data bytes after a header at 0 put the next chunk at 8
        // + 5 + 1 = 14. A missing last pad byte just ends the loop.
        offset = dataOffset + qsizetype(size) + qsizetype(size % 2);
    }
    return chunks;
}

// The body of a RIFF form of the given type. The length the RIFF header
// records is trusted only as far as the file reaches.
std::optional<QByteArray> formBody(const QByteArray& bytes, const char* formType)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != formType)
        return std::nullopt;
    const quint32 recorded = readLe32(bytes, 4);
    // The recorded length includes the four bytes of the form type, so a smaller one would wrap in
    // the subtraction below.
    if (recorded < 4)
        return std::nullopt;
    const qsizetype available = bytes.size() - 12;
    // In a 100-byte file, a recorded 92 gives min(88, 88) = 88 bytes, and an overstated 200 gives
    // min(196, 88), also 88.
    return bytes.mid(12, qsizetype(std::min<quint64>(recorded - 4, quint64(available))));
}

// A list of 32-bit values; nothing when the chunk is too short for them.
std::optional<std::vector<quint32>> readValues(const QByteArray& data, quint32 count)
{
    // Dividing the size cannot overflow as multiplying the count could, and checking first keeps a
    // false count from allocating a huge vector.
    if (count > quint64(data.size()) / 4)
        return std::nullopt;
    std::vector<quint32> values(count);
    for (quint32 index = 0; index < count; ++index)
        values[index] = readLe32(data, qsizetype(index) * 4);
    return values;
}

// A jiffy is a sixtieth of a second; the division rounds down, so 1 gives 16 ms and 10 give 166
// ms. The largest 32-bit rates exceed an int in milliseconds and are capped.
int durationMs(quint32 jiffies)
{
    // A rate of 0 would spin the timer; show such a frame for one jiffy.
    const qint64 ms = std::max<qint64>(jiffies, 1) * 1000 / jiffiesPerSecond;
    return int(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

struct AnimationParts {
    std::optional<QByteArray> header;
    std::optional<QByteArray> rates;
    std::optional<QByteArray> sequence;
    std::vector<QByteArray> frameImages;
};

bool collectFrameImages(const QByteArray& list, std::vector<QByteArray>& images)
{
    // The first four bytes are the list type, not a chunk.
    const std::optional<std::vector<Chunk>> chunks = splitChunks(list.mid(4));
    if (!chunks)
        return false;
    for (const Chunk& chunk : *chunks)
        if (chunk.id == "icon")
            images.push_back(chunk.data);
    return true;
}

std::optional<AnimationParts> collectParts(const QByteArray& body)
{
    const std::optional<std::vector<Chunk>> chunks = splitChunks(body);
    if (!chunks)
        return std::nullopt;
    AnimationParts parts;
    // A repeated header, rate or sequence chunk replaces the earlier one, while further frame
    // lists append their images. Unknown chunks are skipped.
    for (const Chunk& chunk : *chunks) {
        if (chunk.id == "anih")
            parts.header = chunk.data;
        else if (chunk.id == "rate")
            parts.rates = chunk.data;
        else if (chunk.id == "seq ")
            parts.sequence = chunk.data;
        else if (chunk.id == "LIST" && chunk.data.startsWith("fram") &&
                 !collectFrameImages(chunk.data, parts.frameImages))
            return std::nullopt;
    }
    return parts;
}

// One bad image fails them all, because leaving it out would shift the indexes by which steps name
// their frames.
std::optional<std::vector<QCursor>> decodeFrames(const std::vector<QByteArray>& images)
{
    std::vector<QCursor> frames;
    for (const QByteArray& image : images) {
        std::optional<QCursor> cursor = decodeIconCursor(image);
        if (!cursor)
            return std::nullopt;
        frames.push_back(*cursor);
    }
    return frames;
}

// Which frame each step shows: the "seq " chunk's order, or every frame once.
std::optional<std::vector<quint32>> stepFrames(const AnimationParts& parts, quint32 stepCount,
                                               std::size_t frameCount)
{
    if (!parts.sequence) {
        std::vector<quint32> order(frameCount);
        for (std::size_t index = 0; index < frameCount; ++index)
            order[index] = quint32(index);
        return order;
    }
    std::optional<std::vector<quint32>> order = readValues(*parts.sequence, stepCount);
    // A step count of 0 is refused here, since users of the result read the first step unchecked.
    if (!order || order->empty())
        return std::nullopt;
    if (std::any_of(order->begin(), order->end(),
                    [frameCount](quint32 frame) { return frame >= frameCount; }))
        return std::nullopt;
    return order;
}

std::optional<TCursorFrames> assemble(const AnimationParts& parts)
{
    // The size check covers the reads at offsets 8, 28 and 32 below; at least one image ensures at
    // least one step when there is no sequence.
    if (!parts.header || parts.header->size() < headerChunkSize || parts.frameImages.empty())
        return std::nullopt;
    const quint32 stepCount = readLe32(*parts.header, 8);
    const quint32 defaultRate = readLe32(*parts.header, 28);
    const quint32 flags = readLe32(*parts.header, 32);
    // Frames stored as bare bitmaps rather than icon images are not supported.
    if (!(flags & framesAreIcons))
        return std::nullopt;

    std::optional<std::vector<QCursor>> frames = decodeFrames(parts.frameImages);
    if (!frames)
        return std::nullopt;
    const std::optional<std::vector<quint32>> order = stepFrames(parts, stepCount, frames->size());
    if (!order)
        return std::nullopt;
    std::optional<std::vector<quint32>> rates;
    if (parts.rates) {
        // Rates belong to steps, not frames, so a frame shown twice may have two durations.
        // Surplus rates are ignored.
        rates = readValues(*parts.rates, quint32(order->size()));
        if (!rates)
            return std::nullopt;
    }

    TCursorFrames cursor;
    cursor.frames = std::move(*frames);
    for (std::size_t step = 0; step < order->size(); ++step)
        cursor.steps.push_back({(*order)[step], durationMs(rates ? (*rates)[step] : defaultRate)});
    return cursor;
}

} // namespace

std::optional<TCursorFrames> parseAnimatedCursor(const QByteArray& fileBytes)
{
    const std::optional<QByteArray> body = formBody(fileBytes, "ACON");
    if (!body)
        return std::nullopt;
    const std::optional<AnimationParts> parts = collectParts(*body);
    if (!parts)
        return std::nullopt;
    return assemble(*parts);
}
