#include "project_lines.h"

#include "platform/byte_string.h"

#include <algorithm>
#include <array>

namespace {

const std::array<QByteArray, 4>& markerBytes()
{
    static const std::array<QByteArray, 4> markers{QByteArray("\xAA\xBB\x44"),
                                                   QByteArray("\x44\xBB\xAA"),
                                                   QByteArray("\xAA\x55"), QByteArray("\x55\xAA")};
    return markers;
}

const QString& markerText(size_t index)
{
    static const std::array<QString, 4> texts = [] {
        std::array<QString, 4> decoded;
        for (size_t i = 0; i < decoded.size(); ++i)
            decoded[i] = fromWindows1252(markerBytes()[i]);
        return decoded;
    }();
    return texts[index];
}

} // namespace

QString headerStartMarker()
{
    return markerText(0);
}

QString headerEndMarker()
{
    return markerText(1);
}

QString pageStartMarker()
{
    return markerText(2);
}

QString pageEndMarker()
{
    return markerText(3);
}

QByteArray encodeProjectLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bool marker = false;
        for (size_t i = 0; i < markerBytes().size() && !marker; ++i) {
            if (line == markerText(i)) {
                bytes += markerBytes()[i];
                marker = true;
            }
        }
        if (!marker)
            bytes += toStoredBytes(line);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray encodeProjectText(const QString& text)
{
    // Line ends and markers are found in the stored bytes: encoded whole,
    // the text gives the bytes its lines give one by one.
    static const std::array<QByteArray, 4> storedMarkers = [] {
        std::array<QByteArray, 4> stored;
        for (size_t i = 0; i < stored.size(); ++i)
            stored[i] = toStoredBytes(markerText(i));
        return stored;
    }();
    const QByteArray plain = toStoredBytes(text);
    QByteArray bytes;
    bytes.reserve(plain.size() + plain.size() / 16 + 2);
    const auto appendLine = [&](QByteArrayView line) {
        const auto marker = std::find(storedMarkers.begin(), storedMarkers.end(), line);
        bytes += marker == storedMarkers.end() ? line
                                               : QByteArrayView(markerBytes()[size_t(
                                                     marker - storedMarkers.begin())]);
        bytes += "\r\n";
    };
    qsizetype start = 0;
    qsizetype at = 0;
    while (at < plain.size()) {
        const char c = plain[at];
        if (c != '\r' && c != '\n') {
            ++at;
            continue;
        }
        appendLine(QByteArrayView(plain).sliced(start, at - start));
        at += (c == '\r' && at + 1 < plain.size() && plain[at + 1] == '\n') ? 2 : 1;
        start = at;
    }
    if (start < plain.size())
        appendLine(QByteArrayView(plain).sliced(start));
    return bytes;
}

QStringList decodeProjectLines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n') {
            ++at;
            continue;
        }
        lines += fromStoredBytes(bytes.mid(start, at - start));
        at += (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ? 2 : 1;
        start = at;
    }
    if (start < bytes.size())
        lines += fromStoredBytes(bytes.mid(start));
    return lines;
}
