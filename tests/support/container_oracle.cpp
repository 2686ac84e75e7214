/*
 * Makes repeatable test data and builds the container a second way, with one compress2 call per
 * piece, so the stream code can be compared with it byte for byte.
 */
#include "container_oracle.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

namespace oracle {

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray textBytes(int size)
{
    static const QByteArray words =
        "Insert the disc and the menu opens: Install, Browse, Read Me, Exit. ";
    QByteArray text;
    for (int line = 0; text.size() < size; ++line)
        text += "Line " + QByteArray::number(line) + ": " + words + "\r\n";
    // Cutting to size makes a shorter text the beginning of any longer one.
    return text.left(size);
}

QByteArray lengthBytes(qint32 length)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(length, bytes.data());
    return bytes;
}

QByteArray expectedContainer(const QByteArray& data)
{
    QByteArray container;
    for (qsizetype start = 0; start < data.size(); start += Chunk) {
        const QByteArray piece = data.mid(start, Chunk);
        QByteArray packed(qsizetype(compressBound(uLong(piece.size()))), Qt::Uninitialized);
        uLongf packedSize = uLongf(packed.size());
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(piece.constData()), uLong(piece.size()),
                  Z_DEFAULT_COMPRESSION);
        // Deflate is kept if it fits in Chunk bytes, not if it is smaller: 100 random bytes stay
        // deflated although they grow, while 16384 random bytes exceed the limit and are stored
        // plain with length -16384.
        if (packedSize <= uLongf(Chunk))
            container += lengthBytes(qint32(packedSize)) + packed.left(qsizetype(packedSize));
        else
            container += lengthBytes(-qint32(piece.size())) + piece;
    }
    return container + lengthBytes(0);
}

} // namespace oracle
