/*
 * Makes a Windows icon file holding a single 32-bit image from any picture. windowsIconFile() has
 * the picture fitted into a transparent square, has that square encoded as a bitmap with a mask,
 * and puts the file header and one directory entry in front. All numbers are written
 * little-endian, and the sizes in the headers must agree with the bytes that follow them.
 */
#include "icon_file.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>

namespace {

constexpr int largestIcon = 256;
constexpr quint32 directorySize = 6;
constexpr quint32 entrySize = 16;
constexpr quint32 bitmapHeaderSize = 40;

QImage squareIcon(const QImage& picture)
{
    // Only shrinks: a picture of 300 by 150 becomes 256 by 128, a smaller one keeps its size.
    QImage fitted = picture.width() > largestIcon || picture.height() > largestIcon
                        ? picture.scaled(largestIcon, largestIcon, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation)
                        : picture;
    // At least 1, so that an empty picture still gives a valid image of one transparent pixel.
    const int side = qMax(1, qMax(fitted.width(), fitted.height()));
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    // Centred: the 256 by 128 picture is drawn 64 pixels down.
    painter.drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
    return square;
}

// Rows of a mask bit per pixel, each padded to whole 32-bit words.
int maskRowBytes(int width)
{
    // A width of 32 needs 4 bytes, a width of 33 needs 8.
    return (width + 31) / 32 * 4;
}

// The image as an icon stores it: a bitmap header with twice the height
// (colour rows, then mask rows), the colour rows bottom up, then the mask
// with a set bit for every transparent pixel.
QByteArray iconImage(const QImage& icon)
{
    // The icon must be square and in ARGB32, as squareIcon() returns it: the width serves as
    // height too, and the rows are read as QRgb.
    const int side = icon.width();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 colourBytes = quint32(side * side * 4);
    const quint32 maskBytes = quint32(maskRowBytes(side) * side);
    out << bitmapHeaderSize << qint32(side) << qint32(side * 2) << quint16(1) << quint16(32)
        << quint32(0) << colourBytes + maskBytes << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = side - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
        for (int x = 0; x < side; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x]))
                << quint8(qAlpha(row[x]));
    }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray maskRow(maskRowBytes(side), '\0');
        const auto* row = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
        for (int x = 0; x < side; ++x)
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(maskRow.constData(), int(maskRow.size()));
    }
    return bytes;
}

} // namespace

QByteArray windowsIconFile(const QImage& picture)
{
    // Converted first, so that the alpha is there to be kept when the picture is scaled and drawn.
    const QImage icon = squareIcon(picture.convertToFormat(QImage::Format_ARGB32));
    const QByteArray image = iconImage(icon);
    // A size of 256 is written as 0.
    const auto sizeByte = quint8(icon.width() % largestIcon);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1);
    // The image starts right after the header and the single entry, at byte 22. For a side of 48
    // its size is 40 + 9216 + 384 = 9640 bytes.
    out << sizeByte << sizeByte << quint8(0) << quint8(0) << quint16(1) << quint16(32)
        << quint32(image.size()) << directorySize + entrySize;
    out.writeRawData(image.constData(), int(image.size()));
    return file;
}
