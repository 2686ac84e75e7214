#include "design_disc/icon_file.h"

#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

quint16 word(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

TEST(IconFile, HoldsThePictureOnceWithItsMask)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgb(255, 0, 0));         // top left, opaque
    picture.setPixel(31, 31, qRgba(0, 0, 255, 128)); // bottom right, half transparent
    const QByteArray file = windowsIconFile(picture);

    EXPECT_EQ(word(file, 0), 0); // reserved
    EXPECT_EQ(word(file, 2), 1); // an icon, not a cursor
    EXPECT_EQ(word(file, 4), 1); // one image
    EXPECT_EQ(quint8(file[6]), 32);
    EXPECT_EQ(quint8(file[7]), 32);
    EXPECT_EQ(word(file, 12), 32); // bits per pixel
    const quint32 size = dword(file, 14);
    const quint32 offset = dword(file, 18);
    EXPECT_EQ(offset, 22u);
    EXPECT_EQ(offset + size, quint32(file.size()));
    EXPECT_EQ(dword(file, offset + 8), 64u); // colour and mask rows

    const QImage read = QImage::fromData(file, "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(read.size(), QSize(32, 32));
    EXPECT_EQ(read.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(read.pixel(31, 31)), 128);
    EXPECT_EQ(qAlpha(read.pixel(5, 5)), 0);
    // The mask marks the transparent pixels: the first row stored is the
    // bottom one, whose last pixel is not transparent.
    const int mask = int(offset) + 40 + 32 * 32 * 4;
    EXPECT_EQ(quint8(file[mask]), 0xFF);
    EXPECT_EQ(quint8(file[mask + 3]), 0xFE);
}

TEST(IconFile, LargeAndOblongPicturesBecomeSquareIcons)
{
    QImage wide(600, 300, QImage::Format_RGB32);
    wide.fill(Qt::white);
    const QByteArray file = windowsIconFile(wide);
    EXPECT_EQ(quint8(file[6]), 0); // 256
    const QImage read = QImage::fromData(file, "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(read.size(), QSize(256, 256));
    EXPECT_EQ(qAlpha(read.pixel(128, 10)), 0); // the padding above
    EXPECT_EQ(read.pixel(128, 128), qRgb(255, 255, 255));
}

} // namespace
