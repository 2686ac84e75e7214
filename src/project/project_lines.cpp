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
            // The whole line must equal a marker; text that merely contains those characters is
            // stored like any other line.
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
    forEachStoredLine(plain, [&](QByteArrayView line) {
        const auto marker = std::find(storedMarkers.begin(), storedMarkers.end(), line);
        bytes += marker == storedMarkers.end() ? line
                                               : QByteArrayView(markerBytes()[size_t(
                                                     marker - storedMarkers.begin())]);
        bytes += "\r\n";
    });
    return bytes;
}

QStringList decodeProjectLines(const QByteArray& bytes)
{
    QStringList lines;
    forEachStoredLine(bytes, [&](QByteArrayView line) { lines += fromStoredBytes(line.toByteArray()); });
    return lines;
}
