#include "icon_cursor.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace {

constexpr int headerSize = 6;
constexpr int directoryEntrySize = 16;
constexpr quint16 cursorFileType = 2;

quint16 readLe16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Qt decodes cursor files as icons and drops the hotspot, which only the
// directory entry holds (where an icon keeps its planes and bit count).
std::optional<QPoint> recordedHotspot(const QByteArray& bytes)
{
    if (bytes.size() < headerSize + directoryEntrySize)
        return std::nullopt;
    if (readLe16(bytes, 2) != cursorFileType || readLe16(bytes, 4) == 0)
        return std::nullopt;
    return QPoint(readLe16(bytes, headerSize + 4), readLe16(bytes, headerSize + 6));
}

} // namespace

std::optional<QCursor> decodeIconCursor(const QByteArray& fileBytes)
{
    QBuffer buffer;
    buffer.setData(fileBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const QPoint hotspot =
        recordedHotspot(fileBytes).value_or(QPoint(image.width() / 2, image.height() / 2));
    return QCursor(QPixmap::fromImage(image), hotspot.x(), hotspot.y());
}
