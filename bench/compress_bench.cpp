// Speed and peak memory of `quillmere-cli pack` and `unpack` against a bare
// zlib loop doing the same 16 KiB chunking, both file to file on the same
// data. The two take turns in one process over several rounds; medians and
// ratios are printed. Peak memory is each phase run alone in a child process
// (this program started again), read from its VmHWM, so no phase inherits
// another's pages.
//
//   compress-bench [MiB] [rounds]
#include "cli/container_commands.h"
#include "storage/compressed_stream.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// Runs either as the measuring parent or, when started with --phase, as a child that does one job
// and prints two numbers. The parent builds two data sets and hands each to measure, which writes
// it to a file and calls the four functions of the phases table by index, round after round.
// Packing has to come before unpacking, because both unpackers read the container that packFile
// leaves in the temporary folder. Once the rounds are over, the last outputs are compared byte for
// byte, and then the children run over the same files for the memory figures.
constexpr int Chunk = TCompressCtrl::ChunkSize;

// ---- Inputs ---------------------------------------------------------------

// Hex rows of a small bitmap as component text embeds pictures: smooth
// gradients with some noise, 32 bytes a row.
QByteArray pictureData(QRandomGenerator& generator)
{
    // Between 400 and 6399 bytes, each written as two hex digits.
    const int size = 400 + generator.bounded(6000);
    const int start = generator.bounded(256);
    const int slope = 1 + generator.bounded(3);
    QByteArray hex = "{";
    for (int at = 0; at < size; ++at) {
        if (at % 32 == 0)
            hex += "\r\n    ";
        // About one byte in eight is shifted by 0 to 15, so the gradient does not pack down to
        // almost nothing.
        const int noise = generator.bounded(8) == 0 ? generator.bounded(16) : 0;
        // Integer arithmetic from left to right: with start 250, slope 3 and at 96 the step is 96
        // / 3 * 3 / 16 = 6, the sum 256 wraps to 0 and is padded to "00". Without the padding a
        // small value would take one digit and shift the rest of the row.
        hex += QByteArray::number((start + at / 3 * slope / 16 + noise) & 0xFF, 16)
                   .rightJustified(2, '0')
                   .toUpper();
    }
    return hex + "}";
}

// Pages of components as the designer writes them: nested objects with
// their positions, fonts, captions, actions and now and then a picture.
QByteArray componentText(qsizetype size)
{
    static const char* classes[] = {"TMButton", "TMLabel", "TMALabel", "TMImage",
                                    "TMText",   "TMEdit",  "TMBevel",  "TMCheckBox"};
    static const char* fonts[] = {"'Arial'", "'Tahoma'", "'MS Sans Serif'", "'Courier New'"};
    static const char* colors[] = {"clWindowText", "clBlue", "clMaroon", "clWhite", "clNavy"};
    static const char* actions[] = {"'Go To Page'", "'Run Program'", "'Open File'", "'Exit'"};
    static const char* words[] = {"Install", "Browse", "Read Me", "Welcome", "Setup",
                                  "the",     "disc",   "menu",    "and",     "Exit"};
    // The fixed seed gives the same text on each run of a build, so results of separate runs can
    // be compared.
    QRandomGenerator generator(11);
    // Taking the table by reference keeps its array type; by value it would decay to a pointer and
    // std::size would not compile.
    const auto pick = [&](const auto& table) {
        return table[generator.bounded(int(std::size(table)))];
    };
    const auto number = [&](int below) { return QByteArray::number(generator.bounded(below)); };
    QByteArray text;
    // The loop looks at the size only between pages, so the text runs past the target before it is
    // cut. The extra room is a hint to save a reallocation, not a limit.
    text.reserve(size + Chunk);
    for (int page = 1; text.size() < size; ++page) {
        text += "object Page" + QByteArray::number(page) + ": TMForm\r\n  Width = 640\r\n"
                "  Height = 480\r\n  Caption = 'Page " + QByteArray::number(page) + "'\r\n";
        const int components = 5 + generator.bounded(30);
        for (int index = 0; index < components; ++index) {
            const QByteArray type = pick(classes);
            // mid(2) drops the "TM", so the fourth component may read "Button3: TMButton".
            text += "  object " + type.mid(2) + QByteArray::number(index) + ": " + type +
                    "\r\n    Left = " + number(640) + "\r\n    Top = " + number(480) +
                    "\r\n    Width = " + number(300) + "\r\n    Height = " + number(200) +
                    "\r\n    Cursor = crHandPoint\r\n    Caption = '" + pick(words) + ' ' +
                    pick(words) + "'\r\n    Font.Charset = DEFAULT_CHARSET\r\n    Font.Color = " +
                    pick(colors) + "\r\n    Font.Height = -" + number(30) +
                    "\r\n    Font.Name = " + pick(fonts) +
                    "\r\n    Font.Style = []\r\n    Sound = True\r\n    SoundType = 'Sound" +
                    number(9) + "'\r\n    ClickAction = " + pick(actions) +
                    "\r\n    Files = '\\Setup\\" + pick(words) + ".exe'\r\n";
            if (generator.bounded(4) == 0)
                text += "    Picture.Data = " + pictureData(generator) + "\r\n";
            text += "  end\r\n";
        }
        text += "end\r\n";
    }
    // Cuts to the exact size, usually in the middle of a page; nothing here parses the text.
    text.truncate(size);
    return text;
}

// The size must be a multiple of 4: the buffer starts uninitialised and is filled in whole 32-bit
// words, so a remainder would keep undefined bytes. Whole MiB meet this. Data this random does not
// shrink, which sends full chunks down the stored branch of the pack loop.
QByteArray randomData(qsizetype size)
{
    QRandomGenerator generator(13);
    QByteArray bytes(size, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// ---- The bare zlib loop -----------------------------------------------------

// Writes the way the command does (a file beside the target, synced to disk,
// then renamed over it), so the comparison is about the container code and
// not about how safely the result is stored.
class SyncedOutput {
public:
    // The members are initialised in the order they are declared: the partial name needs m_path
    // and fopen needs the partial name. Reordering the fields would break this.
    explicit SyncedOutput(const QString& path)
        : m_path(path.toStdString()), m_partial(m_path + ".partial"),
          m_file(std::fopen(m_partial.c_str(), "wb"))
    {
    }
    // Without a successful commit the target keeps its old content, and the partial file stays
    // behind in the folder.
    ~SyncedOutput()
    {
        if (m_file)
            std::fclose(m_file);
    }
    // A copy would close the same FILE a second time.
    SyncedOutput(const SyncedOutput&) = delete;
    SyncedOutput& operator=(const SyncedOutput&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    void write(const void* data, size_t size) { std::fwrite(data, 1, size, m_file); }
    // Each chunk starts with this signed length, little-endian on any host: positive for deflated
    // bytes, negative for bytes stored as they are, zero for the end.
    void writeLength(qint32 length)
    {
        char bytes[4];
        qToLittleEndian(length, bytes);
        write(bytes, 4);
    }
    // Call this once, on an open file, after the last write. The order matters: fflush hands the
    // stdio buffer to the kernel, fdatasync waits for the disk, and the rename shows the new
    // content under the final name only if both succeeded.
    bool commit()
    {
        const bool written = std::fflush(m_file) == 0 && fdatasync(fileno(m_file)) == 0;
        std::fclose(m_file);
        // Tells the destructor that the file is already closed, also when the commit failed.
        m_file = nullptr;
        return written && std::rename(m_partial.c_str(), m_path.c_str()) == 0;
    }

private:
    std::string m_path;
    std::string m_partial;
    FILE* m_file;
};

// Closes the file on every way out of the loops. The pointer is null if opening failed, so callers
// test it before reading.
struct InputFile {
    explicit InputFile(const QString& path) : file(std::fopen(qPrintable(path), "rb")) {}
    ~InputFile()
    {
        if (file)
            std::fclose(file);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    FILE* file;
};

bool bareLoopPack(const QString& inputPath, const QString& outputPath)
{
    InputFile input(inputPath);
    SyncedOutput output(outputPath);
    if (!input.file || !output.isOpen())
        return false;
    // Zeroing leaves the allocator fields null, which makes zlib use its own defaults.
    z_stream stream{};
    // Window bits 15 and memory level 8 are zlib's usual settings. The result is compared byte for
    // byte with the container code's, so a change here that alters the stream turns "identical"
    // into NO.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> piece(Chunk);
    std::vector<unsigned char> packed(Chunk);
    // The last piece may be short; an empty input skips the loop and gives a container of just the
    // four-byte end mark.
    while (const size_t size = std::fread(piece.data(), 1, Chunk, input.file)) {
        stream.next_in = piece.data();
        stream.avail_in = uInt(size);
        stream.next_out = packed.data();
        stream.avail_out = uInt(Chunk);
        // Z_STREAM_END means the whole piece fitted into Chunk bytes. The limit is Chunk and not
        // the piece's size, so a last piece of 10 bytes that grows is still written deflated. A
        // full random piece does not fit and is stored raw.
        if (deflate(&stream, Z_FINISH) == Z_STREAM_END) {
            output.writeLength(qint32(stream.total_out));
            output.write(packed.data(), stream.total_out);
        } else {
            output.writeLength(-qint32(size));
            output.write(piece.data(), size);
        }
        // Makes the next chunk a stream of its own without allocating again, and sets total_out
        // back to zero, which the length above relies on.
        deflateReset(&stream);
    }
    deflateEnd(&stream);
    output.writeLength(0);
    return output.commit();
}

bool bareLoopUnpack(const QString& inputPath, const QString& outputPath)
{
    InputFile input(inputPath);
    SyncedOutput output(outputPath);
    if (!input.file || !output.isOpen())
        return false;
    z_stream stream{};
    inflateInit2(&stream, 15);
    std::vector<unsigned char> chunk(Chunk);
    std::vector<unsigned char> plain(Chunk);
    char lengthBytes[4];
    // Becomes true only at the zero length, so a file that ends early counts as a failure.
    bool complete = false;
    while (std::fread(lengthBytes, 1, 4, input.file) == 4) {
        const qint32 length = qFromLittleEndian<qint32>(lengthBytes);
        const size_t size = size_t(std::abs(length));
        // Zero is tested first, so the end mark reads no body. The size check keeps fread within
        // the buffer.
        if (length == 0 || size > size_t(Chunk) ||
            std::fread(chunk.data(), 1, size, input.file) != size) {
            complete = length == 0;
            break;
        }
        // Stored bytes bypass zlib, so the stream needs no reset before the next chunk.
        if (length < 0) {
            output.write(chunk.data(), size);
            continue;
        }
        stream.next_in = chunk.data();
        stream.avail_in = uInt(size);
        stream.next_out = plain.data();
        stream.avail_out = uInt(Chunk);
        inflate(&stream, Z_NO_FLUSH);
        // total_out counts from the last reset, so it is the plain size of this chunk alone.
        output.write(plain.data(), stream.total_out);
        inflateReset(&stream);
    }
    inflateEnd(&stream);
    // An incomplete input stops before commit, and the target is left as it was.
    return complete && output.commit();
}

// ---- Phases -------------------------------------------------------------------

bool oursPack(const QString& inputPath, const QString& outputPath)
{
    QTextStream errors(stderr);
    // Turns the command's exit status, zero for success, into the bool that Phase::run returns.
    return packFile(inputPath, outputPath, errors) == 0;
}

bool oursUnpack(const QString& inputPath, const QString& outputPath)
{
    QTextStream errors(stderr);
    return unpackFile(inputPath, outputPath, errors) == 0;
}

struct Phase {
    // Also the key by which the child finds its phase on the command line, so names must be
    // unique.
    const char* name;
    bool (*run)(const QString& inputPath, const QString& outputPath);
};

// Indexes phases, inputs, outputs and times alike; the rows of those tables must keep this order,
// and PhaseCount must stay last.
enum PhaseIndex { OursPack, BarePack, OursUnpack, BareUnpack, PhaseCount };

constexpr Phase phases[PhaseCount] = {
    {"ours-pack", oursPack},
    {"bare-pack", bareLoopPack},
    {"ours-unpack", oursUnpack},
    {"bare-unpack", bareLoopUnpack},
};

// ---- Measuring ----------------------------------------------------------------

double secondsFor(const Phase& phase, const QString& inputPath, const QString& outputPath)
{
    const auto start = std::chrono::steady_clock::now();
    if (!phase.run(inputPath, outputPath))
        std::fprintf(stderr, "%s failed on %s\n", phase.name, qPrintable(inputPath));
    // A failed run is reported but still returns its time, which goes into the median.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 1, 2, 4, 9 gives (2 + 4) / 2 = 3. The list must not be empty; main ensures this by refusing zero
// rounds.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Reads until a line comes back empty, since files under /proc report size 0. A line "VmHWM:
    // 5120 kB" yields 5120.
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The child side: one phase in a fresh process, printing its peak before and
// after the phase.
int runPhaseAlone(const QString& name, const QString& inputPath, const QString& outputPath)
{
    for (const Phase& phase : phases) {
        if (name != QLatin1String(phase.name))
            continue;
        // Taken before the phase, this shows how much of the peak is the process's own start-up.
        // The mark does not fall, so the second reading includes it.
        const long before = peakResidentKiB();
        const bool ok = phase.run(inputPath, outputPath);
        std::printf("%ld %ld\n", before, peakResidentKiB());
        return ok ? 0 : 1;
    }
    return 2;
}

// -1 stands for a peak that could not be measured and is printed as such.
struct Peak {
    long atStartKiB = -1;
    long atEndKiB = -1;
};

Peak peakOfChild(const Phase& phase, const QString& inputPath, const QString& outputPath)
{
    QProcess child;
    // The four arguments must match what main expects in count and order.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--phase"), QLatin1String(phase.name), inputPath, outputPath});
    Peak peak;
    // -1 waits without a time limit; a large input may take long.
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return peak;
    // simplified drops the newline, so "5120 9000" splits into exactly two fields. The child's
    // error output arrives on a separate channel and cannot mix with them.
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    if (fields.size() == 2) {
        peak.atStartKiB = fields[0].toLong();
        peak.atEndKiB = fields[1].toLong();
    }
    return peak;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing unpacked file differs from the
    // data.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void measure(const char* name, const QByteArray& data, int rounds, const QTemporaryDir& folder)
{
    const QString plain = folder.filePath(QStringLiteral("plain"));
    const QString container = folder.filePath(QStringLiteral("packed-ours"));
    writeFile(plain, data);
    // Both unpack the same container, so their inputs are the same bytes.
    const QString inputs[PhaseCount] = {plain, plain, container, container};
    const QString outputs[PhaseCount] = {
        container, folder.filePath(QStringLiteral("packed-bare")),
        folder.filePath(QStringLiteral("unpacked-ours")),
        folder.filePath(QStringLiteral("unpacked-bare"))};
    // Each round swaps who goes first, so neither always meets a warm cache
    // or a busy moment of the machine left by the other.
    constexpr PhaseIndex evenRound[] = {OursPack, BarePack, BareUnpack, OursUnpack};
    // Both orders pack before they unpack, as round 0 has no container until OursPack has run. The
    // arrays must also stay equally long, or the conditional below would not compile.
    constexpr PhaseIndex oddRound[] = {BarePack, OursPack, OursUnpack, BareUnpack};
    std::array<std::vector<double>, PhaseCount> times;
    for (int round = 0; round < rounds; ++round)
        for (const PhaseIndex phase : round % 2 == 0 ? evenRound : oddRound)
            times[phase].push_back(secondsFor(phases[phase], inputs[phase], outputs[phase]));

    // Compares what the last round left, before the children write over the same files.
    const QByteArray packed = contents(container);
    const bool identical = packed == contents(outputs[BarePack]) &&
                           contents(outputs[OursUnpack]) == data &&
                           contents(outputs[BareUnpack]) == data;
    const double mib = double(data.size()) / (1 << 20);
    std::printf("%s: %.1f MiB, packed %.1f MiB, %d rounds file to file, identical: %s\n", name,
                mib, double(packed.size()) / (1 << 20), rounds, identical ? "yes" : "NO");
    // The children start after all timed rounds and so do not disturb them. With ours at 2.0 s and
    // the loop at 1.5 s, the speed ratio is 0.750 and the time ratio 1.333: above 1 in speed means
    // ours is faster.
    const auto report = [&](const char* direction, PhaseIndex ours, PhaseIndex bare) {
        const double oursTime = median(times[ours]);
        const double bareTime = median(times[bare]);
        const Peak oursPeak = peakOfChild(phases[ours], inputs[ours], outputs[ours]);
        const Peak barePeak = peakOfChild(phases[bare], inputs[bare], outputs[bare]);
        std::printf("  %-6s median ours %.3f s, zlib loop %.3f s: speed ratio %.3f (time ratio "
                    "%.3f)\n",
                    direction, oursTime, bareTime, bareTime / oursTime, oursTime / bareTime);
        std::printf("  %-6s peak memory ours %ld KiB (%ld at start), zlib loop %ld KiB (%ld at "
                    "start)\n",
                    "", oursPeak.atEndKiB, oursPeak.atStartKiB, barePeak.atEndKiB,
                    barePeak.atStartKiB);
    };
    report("pack", OursPack, BarePack);
    report("unpack", OursUnpack, BareUnpack);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Must come before the other arguments are read, or a child would take "--phase" for a size
    // and print the usage.
    if (arguments.size() == 4 && arguments[0] == QLatin1String("--phase"))
        return runPhaseAlone(arguments[1], arguments[2], arguments[3]);
    // Text that is not a number converts to 0 and ends in the usage message below. The 64-bit type
    // keeps the shift to bytes from overflowing at 2048 MiB.
    const qsizetype mib = arguments.size() > 0 ? arguments[0].toLongLong() : 64;
    const int rounds = arguments.size() > 1 ? arguments[1].toInt() : 5;
    QTemporaryDir folder;
    if (mib <= 0 || rounds <= 0 || !folder.isValid()) {
        std::fprintf(stderr, "usage: compress-bench [MiB] [rounds]\n");
        return 2;
    }
    std::printf("Peak memory: VmHWM of a separate process running only that phase.\n");
    measure("component text", componentText(mib << 20), rounds, folder);
    measure("random bytes", randomData(mib << 20), rounds, folder);
    return 0;
}
