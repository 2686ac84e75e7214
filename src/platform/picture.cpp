/*
 * Builds pictures from files, stream data or images, and writes them back as stream data. A file's
 * class is found from its signature, while stream data names its class and has its framing checked
 * and removed; both then reach the private constructor, which decodes the bytes or draws a
 * placeholder. The class table decides the framing in both directions and the decoder to try.
 * Malformed framing or an unknown kind of file gives nullopt with a message, but a graphic that
 * merely fails to decode is still a picture. Writing uses the kept bytes and not the decoded
 * image.
 */
#include "picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// How each class's file travels inside the stream data.
enum class Framing {
    Length,           // 32-bit LE length, then the file
    LengthWithItself, // 32-bit LE length counting its own four bytes, then the file
    ToEnd,            // the file, all bytes to the end
};

struct GraphicClass {
    const char* name;
    Framing framing;
    const char* qtFormat; // nullptr: Qt cannot decode it
};

// toStreamData and fromStreamData both take the framing from here, so changing an entry changes
// what is written and also what is accepted from data already stored.
constexpr std::array<GraphicClass, 6> graphicClasses{{
    {"TBitmap", Framing::Length, "bmp"},
    {"TJPEGImage", Framing::Length, "jpeg"},
    {"TIcon", Framing::ToEnd, "ico"},
    {"TMetafile", Framing::LengthWithItself, nullptr},
    {"TGIFImage", Framing::ToEnd, "gif"},
    {"TPNGObject", Framing::ToEnd, "png"},
}};

// The comparison is exact, letter case included. The pointer leads into the constant table, so it
// stays valid and nobody frees it.
const GraphicClass* findClass(const QString& name)
{
    for (const GraphicClass& graphic : graphicClasses)
        if (name == QLatin1String(graphic.name))
            return &graphic;
    return nullptr;
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// Neither this nor the two readers below check the range: the caller must know that the bytes at
// the offset exist.
quint32 readLe32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

qint32 readLe32Signed(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

qint16 readLe16Signed(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> signature)
{
    if (bytes.size() < qsizetype(signature.size()))
        return false;
    qsizetype i = 0;
    // Plain char may be signed, so without the cast a byte such as 0xD7 would compare as negative
    // and never match.
    for (unsigned char byte : signature)
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    return true;
}

bool isEnhancedMetafile(const QByteArray& bytes)
{
    // The 44 bytes reach to the end of the mark at offset 40, and so also cover the frame
    // rectangle that metafileSize reads at 24 to 39.
    return bytes.size() >= 44 && readLe32(bytes, 0) == 1 && bytes.mid(40, 4) == " EMF";
}

bool isPlaceableMetafile(const QByteArray& bytes)
{
    return startsWith(bytes, {0xD7, 0xCD, 0xC6, 0x9A});
}

// The class a file's signature names, or nullptr.
const char* classOfContent(const QByteArray& bytes)
{
    if (startsWith(bytes, {'B', 'M'}))
        return "TBitmap";
    if (startsWith(bytes, {0xFF, 0xD8}))
        return "TJPEGImage";
    if (startsWith(bytes, {0x00, 0x00, 0x01, 0x00}) || startsWith(bytes, {0x00, 0x00, 0x02, 0x00}))
        return "TIcon";
    if (startsWith(bytes, {'G', 'I', 'F', '8'}))
        return "TGIFImage";
    if (startsWith(bytes, {0x89, 'P', 'N', 'G'}))
        return "TPNGObject";
    if (isEnhancedMetafile(bytes) || isPlaceableMetafile(bytes))
        return "TMetafile";
    return nullptr;
}

constexpr int screenPixelsPerInch = 96;
constexpr QSize fallbackSize(32, 32);

// Keeps a damaged header from asking for a huge placeholder. One side out of range replaces both:
// 5000 x 10 becomes 32 x 32, not 4096 x 10.
QSize sane(int width, int height)
{
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        return fallbackSize;
    return {width, height};
}

int scaled(int value, int numerator, int denominator)
{
    return int(std::lround(double(value) * numerator / denominator));
}

// The metafile's size on a 96 dpi screen, from its header.
QSize metafileSize(const QByteArray& bytes)
{
    // The signature test covers only four bytes, so the length is checked here before the header
    // fields are read. A shorter file ends at the fallback size.
    if (isPlaceableMetafile(bytes) && bytes.size() >= 22) {
        // key, handle, bounding box (left, top, right, bottom) in units, units per inch
        const int width = readLe16Signed(bytes, 10) - readLe16Signed(bytes, 6);
        // A box 1440 units high at 1440 units per inch gives 96 pixels. A reversed box gives a
        // negative size, which sane() turns into the fallback.
        const int height = readLe16Signed(bytes, 12) - readLe16Signed(bytes, 8);
        const int inch = qFromLittleEndian<quint16>(bytes.constData() + 14);
        if (inch == 0)
            return fallbackSize;
        return sane(scaled(width, screenPixelsPerInch, inch),
                    scaled(height, screenPixelsPerInch, inch));
    }
    if (isEnhancedMetafile(bytes)) {
        // rclFrame at offset 24, in hundredths of a millimetre; inclusive-exclusive
        // like the platform's own size rule.
        const qint64 width = qint64(readLe32Signed(bytes, 32)) - readLe32Signed(bytes, 24);
        // Taken in 64 bits because the difference of two 32-bit coordinates may not fit in an int.
        // The limit below makes the later narrowing exact; a frame of 2540 units, one inch, gives
        // 96 pixels.
        const qint64 height = qint64(readLe32Signed(bytes, 36)) - readLe32Signed(bytes, 28);
        if (width <= 0 || height <= 0 || width > 10'000'000 || height > 10'000'000)
            return fallbackSize;
        return sane(scaled(int(width), screenPixelsPerInch, 2540),
                    scaled(int(height), screenPixelsPerInch, 2540));
    }
    return fallbackSize;
}

QImage placeholderImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xD3, 0xD3, 0xD3));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the box is
    // made one smaller to keep its right and bottom edges inside the image.
    const QRect box(0, 0, size.width() - 1, size.height() - 1);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.topRight());
    return image;
}

// Of an icon's images, the one nearest the platform's icon size (32x32).
QImage readIcon(QImageReader& reader)
{
    QImage best;
    int bestDistance = 0;
    do {
        QImage candidate;
        if (!reader.read(&candidate))
            break;
        // The distance adds the differences in width and height, and a tie keeps the earlier
        // image: 16x16 and 48x48 are both 32 away, so whichever comes first in the file wins. A
        // failed read ends the search with the best image so far, which is null if the first one
        // failed.
        const int distance = std::abs(candidate.width() - 32) + std::abs(candidate.height() - 32);
        if (best.isNull() || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    } while (reader.jumpToNextImage());
    return best;
}

// Decodes with the class's format first, then by content; a null image when
// neither works. `size` receives the size the header claims, when known.
QImage decode(const QByteArray& bytes, const char* format, QSize* size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    {
        QImageReader reader(&buffer, format);
        // Otherwise Qt loads every image plugin to ask whether it reads this
        // format before it uses the one that does; at start-up that costs
        // more than decoding the picture.
        reader.setAutoDetectImageFormat(false);
        *size = reader.size();
        // An icon file can hold several images, and a plain read() would take the first whatever
        // its size.
        QImage image = qstrcmp(format, "ico") == 0 ? readIcon(reader) : reader.read();
        if (!image.isNull())
            return image;
    }
    // The first reader has moved the position, so the second would otherwise not start at the
    // file's signature. The second has no format given and goes by content, which helps when
    // stream data names one class but holds a file of another.
    buffer.seek(0);
    QImageReader reader(&buffer);
    // The size from the class's own format has priority; the constructor uses it for the
    // placeholder if this attempt fails too.
    if (!size->isValid())
        *size = reader.size();
    return reader.read();
}

} // namespace

TPicture::TPicture(const QString& className, const QByteArray& bytes)
    : m_className(className)
    , m_bytes(bytes)
{
    // No bytes means no image and no placeholder either: image() stays null.
    if (bytes.isEmpty())
        return;
    const GraphicClass* graphic = findClass(className);
    // Metafiles take this way without a decoding attempt, and their placeholder gets the size from
    // the header so that it fills the same space.
    if (!graphic || !graphic->qtFormat) {
        m_image = placeholderImage(metafileSize(bytes));
        m_placeholder = true;
        return;
    }
    QSize claimed;
    m_image = decode(bytes, graphic->qtFormat, &claimed);
    if (m_image.isNull()) {
        // A broken file whose header claims 100 x 50 gets a placeholder of that size; an
        // unreadable or out-of-range claim gives 32 x 32.
        m_image = placeholderImage(claimed.isValid() ? sane(claimed.width(), claimed.height())
                                                     : fallbackSize);
        m_placeholder = true;
    }
}

std::optional<TPicture> TPicture::fromFileBytes(const QByteArray& bytes, QString* error)
{
    if (bytes.isEmpty()) {
        setError(error, QStringLiteral("the picture file is empty"));
        return std::nullopt;
    }
    const char* className = classOfContent(bytes);
    if (!className) {
        setError(error, QStringLiteral("not a picture file of a known kind (BMP, JPEG, ICO, "
                                       "GIF, PNG, EMF or placeable WMF)"));
        return std::nullopt;
    }
    // Only the signature was checked, so a damaged file of a known kind succeeds here and shows as
    // a placeholder.
    return TPicture(QLatin1String(className), bytes);
}

std::optional<TPicture> TPicture::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read '%1': %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // Collected apart from the caller's error so that the path can be put in front of it; on
    // success the caller's string is left alone.
    QString reason;
    std::optional<TPicture> picture = fromFileBytes(file.readAll(), &reason);
    if (!picture)
        setError(error, QStringLiteral("'%1': %2").arg(path, reason));
    return picture;
}

TPicture TPicture::fromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    buffer.close();
    // The fields are filled directly because the image is already at hand; the other constructor
    // would decode the PNG just encoded.
    TPicture picture;
    picture.m_className = QStringLiteral("TPNGObject");
    picture.m_bytes = bytes;
    picture.m_image = image;
    return picture;
}

QByteArray TPicture::toStreamData() const
{
    const QByteArray name = m_className.toLatin1();
    QByteArray data;
    // One byte holds the length, which suffices for the class names in the table, the longest
    // having ten characters. The empty picture has no name and no table entry, so its data is the
    // single byte 0.
    data.append(char(name.size()));
    data.append(name);
    const GraphicClass* graphic = findClass(m_className);
    if (!graphic)
        return data;
    char length[4];
    // A TBitmap of 100 bytes becomes 7, the name, the length 100 and the file, 112 bytes in all. A
    // TMetafile of 100 bytes stores 104 instead, and a TPNGObject stores no length.
    switch (graphic->framing) {
    case Framing::Length:
        qToLittleEndian<quint32>(quint32(m_bytes.size()), length);
        data.append(length, 4);
        break;
    case Framing::LengthWithItself:
        qToLittleEndian<quint32>(quint32(m_bytes.size() + 4), length);
        data.append(length, 4);
        break;
    case Framing::ToEnd:
        break;
    }
    data.append(m_bytes);
    return data;
}

// Reads what toStreamData writes, and strictly: the data must end exactly where its lengths say,
// so surplus bytes are refused just as missing ones are.
std::optional<TPicture> TPicture::fromStreamData(const QByteArray& data, QString* error)
{
    if (data.isEmpty()) {
        setError(error, QStringLiteral("picture data is empty: the class name's length byte "
                                       "is missing"));
        return std::nullopt;
    }
    // Read as unsigned, since a length byte of 128 or more could otherwise turn negative and slip
    // past the check below.
    const int nameLength = static_cast<unsigned char>(data[0]);
    if (data.size() - 1 < nameLength) {
        setError(error, QStringLiteral("picture data ends inside the class name: its length "
                                       "says %1 characters, %2 follow")
                            .arg(nameLength)
                            .arg(data.size() - 1));
        return std::nullopt;
    }
    const QString className = QString::fromLatin1(data.mid(1, nameLength));
    const QByteArray rest = data.mid(1 + nameLength);
    if (nameLength == 0) {
        if (!rest.isEmpty()) {
            setError(error, QStringLiteral("the empty picture is followed by %1 bytes of "
                                           "data")
                                .arg(rest.size()));
            return std::nullopt;
        }
        return TPicture();
    }
    const GraphicClass* graphic = findClass(className);
    if (!graphic) {
        setError(error, QStringLiteral("picture class '%1' is unknown").arg(className));
        return std::nullopt;
    }
    if (graphic->framing == Framing::ToEnd) {
        // Without a length field, no bytes at all cannot be told from data cut short, so it is an
        // error here. In the classes with a length, a stored zero length gives a graphic without
        // bytes.
        if (rest.isEmpty()) {
            setError(error, QStringLiteral("%1 data is empty").arg(className));
            return std::nullopt;
        }
        return TPicture(className, rest);
    }
    if (rest.size() < 4) {
        setError(error, QStringLiteral("%1 data ends inside its 32-bit length: %2 bytes")
                            .arg(className)
                            .arg(rest.size()));
        return std::nullopt;
    }
    const quint32 length = readLe32(rest, 0);
    if (graphic->framing == Framing::LengthWithItself) {
        if (length < 4) {
            setError(error, QStringLiteral("%1 length is %2, less than its own four bytes")
                                .arg(className)
                                .arg(length));
            return std::nullopt;
        }
        // The length counts its own field, so it is compared with the whole rest: a 100-byte
        // metafile leaves 104 bytes and a length of 104. A length of exactly 4 is accepted as a
        // metafile without bytes.
        if (quint64(rest.size()) != length) {
            setError(error,
                     QStringLiteral("%1 data is %2 bytes, its length says %3 (counting its own "
                                    "four bytes)")
                         .arg(className)
                         .arg(rest.size())
                         .arg(length));
            return std::nullopt;
        }
        return TPicture(className, rest.mid(4));
    }
    // The subtraction cannot go below zero because at least four bytes were required above. The
    // comparison is in 64 bits, so a large stored length is not cut down or taken as negative.
    if (quint64(rest.size() - 4) != length) {
        setError(error, QStringLiteral("%1 data is %2 bytes, its length says %3")
                            .arg(className)
                            .arg(rest.size() - 4)
                            .arg(length));
        return std::nullopt;
    }
    return TPicture(className, rest.mid(4));
}
