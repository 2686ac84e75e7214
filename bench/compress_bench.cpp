// Throughput of the container against a bare zlib loop that does the same
// 16 KiB chunking, measured side by side on the same data; prints ratios.
#include "storage/compressed_stream.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

constexpr int Chunk = TCompressCtrl::ChunkSize;

QByteArray textData(qsizetype size)
{
    QRandomGenerator generator(11);
    static const char* words[] = {"install", "browse",  "disc", "menu",   "page",   "readme",
                                  "setup",   "welcome", "the",  "and",    "player", "sound",
                                  "exit",    "button",  "open", "folder", "image",  "video"};
    QByteArray text;
    text.reserve(size);
    while (text.size() < size) {
        text += words[generator.bounded(int(std::size(words)))];
        text += generator.bounded(12) == 0 ? "\r\n" : " ";
    }
    text.truncate(size);
    return text;
}

QByteArray randomData(qsizetype size)
{
    QRandomGenerator generator(13);
    QByteArray bytes(size, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

void appendLength(std::string& out, qint32 length)
{
    char bytes[4];
    qToLittleEndian(length, bytes);
    out.append(bytes, 4);
}

std::string baselineCompress(const QByteArray& data)
{
    std::string out;
    std::vector<unsigned char> buffer(Chunk);
    for (qsizetype start = 0; start < data.size(); start += Chunk) {
        const int size = int(std::min<qsizetype>(Chunk, data.size() - start));
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData() + start));
        stream.avail_in = uInt(size);
        stream.next_out = buffer.data();
        stream.avail_out = uInt(Chunk);
        if (deflate(&stream, Z_FINISH) == Z_STREAM_END) {
            appendLength(out, qint32(stream.total_out));
            out.append(reinterpret_cast<char*>(buffer.data()), stream.total_out);
        } else {
            appendLength(out, -size);
            out.append(data.constData() + start, size_t(size));
        }
        deflateEnd(&stream);
    }
    appendLength(out, 0);
    return out;
}

std::string baselineDecompress(const std::string& container)
{
    std::string out;
    std::vector<unsigned char> buffer(Chunk);
    size_t at = 0;
    for (;;) {
        const qint32 length = qFromLittleEndian<qint32>(container.data() + at);
        at += 4;
        if (length == 0)
            break;
        if (length < 0) {
            out.append(container, at, size_t(-length));
            at += size_t(-length);
            continue;
        }
        z_stream stream{};
        inflateInit2(&stream, 15);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(container.data() + at));
        stream.avail_in = uInt(length);
        stream.next_out = buffer.data();
        stream.avail_out = uInt(Chunk);
        inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<char*>(buffer.data()), stream.total_out);
        inflateEnd(&stream);
        at += size_t(length);
    }
    return out;
}

template <typename Work> double secondsFor(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void measure(const char* name, const QByteArray& data)
{
    const double mib = double(data.size()) / (1 << 20);
    std::string baseContainer;
    std::string baseRestored;
    const double baseIn = secondsFor([&] { baseContainer = baselineCompress(data); });
    const double baseOut = secondsFor([&] { baseRestored = baselineDecompress(baseContainer); });

    const long before = peakKiB();
    QByteArray input = data;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    QBuffer restored;
    const double oursIn = secondsFor([&] { TCompressCtrl().CompressStream(source, packed); });
    const double oursOut = secondsFor([&] { TCompressCtrl().DecompressStream(packed, restored); });
    const long growth = peakKiB() - before;

    const bool same = packed.data() == QByteArray::fromStdString(baseContainer) &&
                      restored.data() == data && baseRestored.size() == size_t(data.size());
    std::printf("%-6s %7.1f MiB  compress: ours %8.1f MiB/s  zlib loop %8.1f MiB/s  ratio %.3f\n",
                name, mib, mib / oursIn, mib / baseIn, baseIn / oursIn);
    std::printf("%-6s %7s      decompress: ours %8.1f MiB/s  zlib loop %8.1f MiB/s  ratio %.3f\n",
                "", "", mib / oursOut, mib / baseOut, baseOut / oursOut);
    std::printf("%-6s peak memory growth %ld KiB for streams of %lld + %lld KiB; identical: %s\n",
                "", growth, static_cast<long long>(packed.size() / 1024),
                static_cast<long long>(restored.size() / 1024), same ? "yes" : "NO");
}

} // namespace

int main(int argc, char** argv)
{
    const qsizetype mib = argc > 1 ? std::stoll(argv[1]) : 64;
    measure("text", textData(mib << 20));
    measure("random", randomData(mib << 20));
    return 0;
}
