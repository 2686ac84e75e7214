/*
 * Builds small picture files in memory and loads them into a picture object that picks its class
 * from the leading bytes and keeps the file bytes unchanged. Each picture can also be written as
 * stream data, a length-prefixed class name followed by a class-dependent body, and read back.
 * Content that is recognised but cannot be decoded still loads, with a drawn placeholder as its
 * image. Empty pictures, refused files and malformed streams are covered too, the last with their
 * exact messages.
 */
#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// One blue pixel in the last column of the last row makes the image asymmetric, so a flip, a
// mirror or a swap of red and blue changes what is read at (5, 3).
QImage sampleImage()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(5, 3, QColor(0, 0, 255));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // This is an EXPECT because the fatal ASSERT macros only compile in functions that return
    // void. If saving fails, the bytes written so far are still returned and the caller's own
    // checks run on them.
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// Qt writes a "cur" as an icon (type 1): make it a cursor by hand, type 2
// with a hotspot of (2, 1) where an icon entry has planes and bit count.
QByteArray cursorFile()
{
    QByteArray bytes = encoded(sampleImage(), "ICO");
    // Only the low byte of the little-endian type field needs changing, since the high byte is
    // already 0.
    bytes[2] = 2;
    // The file header takes 6 bytes, so the first directory entry starts at offset 6. Its bytes 4
    // and 5 hold the hotspot's x, and 6 and 7 its y, low byte first.
    bytes[6 + 4] = 2;
    bytes[6 + 5] = 0;
    bytes[6 + 6] = 1;
    bytes[6 + 7] = 0;
    return bytes;
}

// A 1x1 GIF89a whose only pixel is red.
QByteArray tinyGif()
{
    // The adjacent literals join into one hex string before decoding. GIF stores 16-bit fields low
    // byte first, so 0100 is a width or height of 1.
    return fromHex("474946383961"   // GIF89a
                   "01000100800000" // 1x1, global colour table of 2 entries
                   "ff0000"
                   "000000"               // red, black
                   "2c000000000100010000" // image descriptor 1x1
                   "0202440100"           // LZW minimum code size 2, one sub-block, end
                   "3b");
}

// Keeps only the low 16 bits of the value, so a checksum above 0x7FFF is written with its bit
// pattern intact. The byte order is fixed by the conversion and does not depend on the host.
void appendLe16(QByteArray& bytes, int value)
{
    char raw[2];
    qToLittleEndian<qint16>(qint16(value), raw);
    bytes.append(raw, 2);
}

// The parameter is 64 bits wide so that unsigned values such as 0x9AC6CDD7 arrive without turning
// negative.
void appendLe32(QByteArray& bytes, qint64 value)
{
    char raw[4];
    qToLittleEndian<quint32>(quint32(value), raw);
    bytes.append(raw, 4);
}

// A placeable Windows metafile with a bounding box of 960x480 units at 1440
// units per inch (64x32 pixels at 96 dpi) and no drawing records.
QByteArray placeableMetafile()
{
    QByteArray bytes;
    appendLe32(bytes, 0x9AC6CDD7); // key
    appendLe16(bytes, 0);          // handle
    appendLe16(bytes, 0);          // left
    appendLe16(bytes, 0);          // top
    appendLe16(bytes, 960);        // right
    appendLe16(bytes, 480);        // bottom
    appendLe16(bytes, 1440);       // units per inch
    appendLe32(bytes, 0);          // reserved
    // The checksum is the XOR of the ten 16-bit words before it, so it has to be computed once
    // those 20 bytes are in place and before it is appended itself. A field added or changed above
    // is picked up by the loop, but a change in length also needs a new bound.
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(bytes.constData() + i);
    appendLe16(bytes, checksum);
    // METAHEADER
    appendLe16(bytes, 1);      // in memory... on disk
    appendLe16(bytes, 9);      // header size in words
    appendLe16(bytes, 0x0300); // version
    // The 9 words of this header plus 3 for the end record, which is a 4-byte size and a 2-byte
    // function number. The 22-byte placeable header in front is not counted.
    appendLe32(bytes, 12);     // file size in words
    appendLe16(bytes, 0);      // objects
    appendLe32(bytes, 3);      // largest record in words
    appendLe16(bytes, 0);      // unused
    // META_EOF
    appendLe32(bytes, 3);
    appendLe16(bytes, 0);
    return bytes;
}

// An enhanced metafile: header and end record only; frame 1693x847 hundredths
// of a millimetre (64x32 pixels at 96 dpi).
QByteArray enhancedMetafile()
{
    QByteArray bytes;
    appendLe32(bytes, 1);  // EMR_HEADER
    appendLe32(bytes, 88); // record size
    // Bounds are inclusive pixels, so 0 to 63 and 0 to 31 cover 64x32.
    for (int v : {0, 0, 63, 31})
        appendLe32(bytes, v); // bounds
    // At 2540 hundredths of a millimetre per inch, 1693 / 2540 * 96 is 63.99 and 847 / 2540 * 96
    // is 32.01, which round to 64 and 32.
    for (int v : {0, 0, 1693, 847})
        appendLe32(bytes, v);      // frame
    appendLe32(bytes, 0x464D4520); // " EMF"
    appendLe32(bytes, 0x10000);    // version
    // The 88-byte header record plus the 20-byte end record.
    appendLe32(bytes, 108);        // file size
    appendLe32(bytes, 2);          // records
    appendLe16(bytes, 1);          // handles
    appendLe16(bytes, 0);          // reserved
    appendLe32(bytes, 0);          // description length
    appendLe32(bytes, 0);          // description offset
    appendLe32(bytes, 0);          // palette entries
    appendLe32(bytes, 1024);       // device size in pixels
    appendLe32(bytes, 768);
    appendLe32(bytes, 320); // device size in millimetres
    appendLe32(bytes, 240);
    appendLe32(bytes, 14); // EMR_EOF
    appendLe32(bytes, 20);
    appendLe32(bytes, 0);
    appendLe32(bytes, 16);
    appendLe32(bytes, 20);
    // Guards the sizes written by hand above: a field added or dropped would make the header
    // disagree with the real length.
    EXPECT_EQ(bytes.size(), 108);
    return bytes;
}

// The file is given as a function and not as bytes, so it is produced when a test runs and not
// while the table is being built. The lambdas in the table capture nothing, which lets them
// convert to this plain pointer. The decodes flag is false where a placeholder is expected instead
// of real pixels.
struct ClassCase {
    const char* name;
    const char* className;
    QByteArray (*file)();
    bool decodes;
    QSize size;
};

class PictureClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(PictureClass, IsRecognisedByItsSignature)
{
    const ClassCase& expected = GetParam();
    const QByteArray file = expected.file(); // Qt's ICO writer is not deterministic
    QString error;
    const std::optional<TPicture> picture = TPicture::fromFileBytes(file, &error);
    ASSERT_TRUE(picture) << error.toStdString();
    EXPECT_EQ(picture->className(), QString::fromLatin1(expected.className));
    EXPECT_EQ(picture->fileBytes(), file);
    EXPECT_FALSE(picture->isEmpty());
    // The image is non-null for the metafiles too, since a placeholder of the right size stands in
    // for them. Code that shows a picture must ask isPlaceholder to tell the two apart.
    EXPECT_FALSE(picture->image().isNull());
    EXPECT_EQ(picture->isPlaceholder(), !expected.decodes);
    EXPECT_EQ(picture->image().size(), expected.size);
}

// Compares against one stored copy of the file, because calling the generator a second time may
// give different bytes for an icon.
TEST_P(PictureClass, RoundTripsByteForByteThroughStreamData)
{
    const ClassCase& expected = GetParam();
    const QByteArray file = expected.file();
    QString error;
    const std::optional<TPicture> picture = TPicture::fromFileBytes(file, &error);
    ASSERT_TRUE(picture) << error.toStdString();

    const QByteArray data = picture->toStreamData();
    const QByteArray name(expected.className);
    // The name is preceded by one byte holding its length and has no terminator. The length is
    // asserted because the offsets that follow depend on it.
    ASSERT_EQ(data.at(0), char(name.size()));
    EXPECT_EQ(data.mid(1, name.size()), name);
    EXPECT_TRUE(data.endsWith(file));

    const std::optional<TPicture> back = TPicture::fromStreamData(data, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, *picture);
    EXPECT_EQ(back->fileBytes(), file);
    EXPECT_EQ(back->toStreamData(), data);
    EXPECT_EQ(back->image().size(), picture->image().size());
}

// Bitmap and JPEG bodies start with the file's length. A metafile's length also counts its own
// four bytes, so the 108-byte enhanced metafile is stored with 112. The other classes have no
// length, and the file simply runs to the end of the data.
TEST_P(PictureClass, HasTheStreamLayoutOfItsClass)
{
    const ClassCase& expected = GetParam();
    const QByteArray file = expected.file();
    const QByteArray data = TPicture::fromFileBytes(file, nullptr)->toStreamData();
    const QByteArray name(expected.className);
    const QByteArray after = data.mid(1 + name.size());
    // Read for each class, but for those without a length it is just the first four bytes of the
    // file, and the last branch ignores it.
    const quint32 length = qFromLittleEndian<quint32>(after.constData());
    if (name == "TBitmap" || name == "TJPEGImage") {
        EXPECT_EQ(length, quint32(file.size()));
        EXPECT_EQ(after.mid(4), file);
    } else if (name == "TMetafile") {
        EXPECT_EQ(length, quint32(file.size() + 4));
        EXPECT_EQ(after.mid(4), file);
    } else {
        EXPECT_EQ(after, file);
    }
}

// Eight files cover six classes: icons and cursors share TIcon, and both kinds of metafile share
// TMetafile.
INSTANTIATE_TEST_SUITE_P(
    SixClasses, PictureClass,
    ::testing::Values(
        ClassCase{"bmp", "TBitmap", [] { return encoded(sampleImage(), "BMP"); }, true, {6, 4}},
        ClassCase{
            "jpeg", "TJPEGImage", [] { return encoded(sampleImage(), "JPEG"); }, true, {6, 4}},
        ClassCase{"png", "TPNGObject", [] { return encoded(sampleImage(), "PNG"); }, true, {6, 4}},
        ClassCase{"ico", "TIcon", [] { return encoded(sampleImage(), "ICO"); }, true, {6, 4}},
        ClassCase{"cur", "TIcon", cursorFile, true, {6, 4}},
        ClassCase{"gif", "TGIFImage", tinyGif, true, {1, 1}},
        ClassCase{"wmf", "TMetafile", placeableMetafile, false, {64, 32}},
        ClassCase{"emf", "TMetafile", enhancedMetafile, false, {64, 32}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Exact colour comparison needs lossless formats. In the BMP, whose rows are normally stored
// bottom-up, a missed flip would move the blue pixel to (5, 0).
TEST(Picture, DecodesPixels)
{
    const TPicture bmp = *TPicture::fromFileBytes(encoded(sampleImage(), "BMP"), nullptr);
    EXPECT_EQ(bmp.image().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(bmp.image().pixelColor(5, 3), QColor(0, 0, 255));
    const TPicture png = *TPicture::fromFileBytes(encoded(sampleImage(), "PNG"), nullptr);
    EXPECT_EQ(png.image().pixelColor(5, 3), QColor(0, 0, 255));
    const TPicture gif = *TPicture::fromFileBytes(tinyGif(), nullptr);
    EXPECT_EQ(gif.image().pixelColor(0, 0), QColor(255, 0, 0));
}

TEST(Picture, MetafilePlaceholderIsAGreyBoxWithACross)
{
    const TPicture picture = *TPicture::fromFileBytes(placeableMetafile(), nullptr);
    const QImage& image = picture.image();
    ASSERT_EQ(image.size(), QSize(64, 32));
    const QColor grey(0xD3, 0xD3, 0xD3);
    const QColor line(0x80, 0x80, 0x80);
    // This point lies off both diagonals: in a 64x32 box they pass x = 10 near y = 5 and y = 27.
    // At x = 32 both are near y = 16, which is why (32, 15) below is on a line.
    EXPECT_EQ(image.pixelColor(10, 20), grey);
    EXPECT_EQ(image.pixelColor(0, 10), line);  // border
    EXPECT_EQ(image.pixelColor(32, 15), line); // near the centre, on a diagonal
}

TEST(Picture, UndecodableFileOfAKnownClassKeepsItsBytes)
{
    // Thirty bytes keep the 8-byte PNG signature but cut the file inside its first chunk, so the
    // class is recognised while decoding fails. The bytes must still survive a trip through the
    // stream form.
    QByteArray broken = encoded(sampleImage(), "PNG").left(30);
    QString error;
    const std::optional<TPicture> picture = TPicture::fromFileBytes(broken, &error);
    ASSERT_TRUE(picture) << error.toStdString();
    EXPECT_EQ(picture->className(), QStringLiteral("TPNGObject"));
    EXPECT_EQ(picture->fileBytes(), broken);
    EXPECT_TRUE(picture->isPlaceholder());
    EXPECT_FALSE(picture->image().isNull());
    EXPECT_EQ(TPicture::fromStreamData(picture->toStreamData(), nullptr)->fileBytes(), broken);
}

// Empty input gets its own message, separate from content with no known signature. The last case
// skips the 22 bytes of the placeable header, leaving a metafile that is refused because
// recognition rests on that header's key.
TEST(Picture, UnknownContentIsRefused)
{
    QString error;
    EXPECT_FALSE(TPicture::fromFileBytes(QByteArray("hello world"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a picture file"))) << error.toStdString();
    EXPECT_FALSE(TPicture::fromFileBytes(QByteArray(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("empty"))) << error.toStdString();
    // a classic metafile without its placeable header
    EXPECT_FALSE(TPicture::fromFileBytes(placeableMetafile().mid(22), &error));
}

TEST(Picture, FromFileReadsAndNamesTheFileOnError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tinyGif());
    // Closing flushes the buffered bytes to disk. Without it the read below could find an empty or
    // partial file.
    file.close();
    QString error;
    const std::optional<TPicture> picture = TPicture::fromFile(path, &error);
    ASSERT_TRUE(picture) << error.toStdString();
    EXPECT_EQ(picture->className(), QStringLiteral("TGIFImage"));

    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    EXPECT_FALSE(TPicture::fromFile(missing, &error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
}

// The picture holds encoded PNG bytes and not just the pixels, so those bytes can be loaded again
// as a file. A null image gives the empty picture, not an error.
TEST(Picture, FromImageEncodesPng)
{
    const TPicture picture = TPicture::fromImage(sampleImage());
    EXPECT_EQ(picture.className(), QStringLiteral("TPNGObject"));
    EXPECT_TRUE(picture.fileBytes().startsWith("\x89PNG"));
    EXPECT_EQ(picture.image().size(), QSize(6, 4));
    const std::optional<TPicture> back = TPicture::fromFileBytes(picture.fileBytes(), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image().pixelColor(5, 3), QColor(0, 0, 255));
    EXPECT_TRUE(TPicture::fromImage(QImage()).isEmpty());
}

// The single byte is a class name length of zero. Nothing may follow it, as the empty_with_data
// case below shows.
TEST(Picture, EmptyPictureIsOneZeroByte)
{
    const TPicture empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.className().isEmpty());
    EXPECT_TRUE(empty.image().isNull());
    EXPECT_EQ(empty.toStreamData(), QByteArray(1, '\0'));
    const std::optional<TPicture> back = TPicture::fromStreamData(QByteArray(1, '\0'), nullptr);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEmpty());
    EXPECT_EQ(*back, empty);
}

// An empty picture can still have a class, so isEmpty does not imply an empty class name. Keeping
// the class is what lets such data be written back unchanged. The zero-length form differs by
// class: a bitmap stores 0, a metafile stores 4 because its length includes itself.
TEST(Picture, ZeroLengthBitmapIsAnEmptyGraphicThatKeepsItsClass)
{
    const QByteArray data = QByteArray("\x07TBitmap") + QByteArray(4, '\0');
    const std::optional<TPicture> picture = TPicture::fromStreamData(data, nullptr);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isEmpty());
    EXPECT_EQ(picture->className(), QStringLiteral("TBitmap"));
    EXPECT_EQ(picture->toStreamData(), data);

    const QByteArray metafile = QByteArray("\x09TMetafile") + fromHex("04000000");
    const std::optional<TPicture> emptyMetafile = TPicture::fromStreamData(metafile, nullptr);
    ASSERT_TRUE(emptyMetafile);
    EXPECT_TRUE(emptyMetafile->isEmpty());
    EXPECT_EQ(emptyMetafile->toStreamData(), metafile);
}

// Two pictures loaded separately from the same bytes are equal, so the comparison goes by content
// and not by object.
TEST(Picture, EqualityComparesClassAndBytes)
{
    const QByteArray png = encoded(sampleImage(), "PNG");
    EXPECT_EQ(*TPicture::fromFileBytes(png, nullptr), *TPicture::fromFileBytes(png, nullptr));
    EXPECT_FALSE(*TPicture::fromFileBytes(png, nullptr) ==
                 *TPicture::fromFileBytes(encoded(sampleImage(), "BMP"), nullptr));
    EXPECT_FALSE(*TPicture::fromFileBytes(png, nullptr) == TPicture());
}

struct MalformedCase {
    const char* name;
    QByteArray data;
    const char* message;
};

class MalformedStreamData : public ::testing::TestWithParam<MalformedCase> {};

// The messages are compared in full, so a change of wording has to be made in the table too. The
// second call shows that the error pointer may be null on failure as well as on success.
TEST_P(MalformedStreamData, GivesAClearError)
{
    QString error;
    EXPECT_FALSE(TPicture::fromStreamData(GetParam().data, &error));
    EXPECT_EQ(error, QString::fromLatin1(GetParam().message));
    EXPECT_FALSE(TPicture::fromStreamData(GetParam().data, nullptr)); // no error wanted
}

// The declared length and the number of filler bytes are independent, so the two can be made to
// disagree: 400 with 120 runs past the end, 10 with 12 leaves a tail. The filler is no valid
// picture, which does not matter as the expected errors concern the lengths.
QByteArray withLength(const char* className, quint32 length, int dataBytes)
{
    QByteArray data;
    data.append(char(qstrlen(className)));
    data.append(className);
    appendLe32(data, length);
    data.append(QByteArray(dataBytes, 'x'));
    return data;
}

// Data with embedded zeros is given an explicit size, since QByteArray would otherwise stop at the
// first zero: 12 is 1 length byte, 7 letters and 4 zeros. Metafile messages count the length field
// as data, so 10 filler bytes are reported as 14. The declared length 0xFFFFFFFF must stay
// unsigned to be reported as 4294967295. For the classes without a length, an empty body is an
// error and not an empty picture.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedStreamData,
    ::testing::Values(
        MalformedCase{"nothing", QByteArray(),
                      "picture data is empty: the class name's length byte is missing"},
        MalformedCase{"name_cut", QByteArray("\x07TBit"),
                      "picture data ends inside the class name: its length says 7 characters, "
                      "4 follow"},
        MalformedCase{"unknown_class", QByteArray("\x04TFoo\x01\x02"),
                      "picture class 'TFoo' is unknown"},
        MalformedCase{"case_matters", QByteArray("\x07tbitmap\0\0\0\0", 12),
                      "picture class 'tbitmap' is unknown"},
        MalformedCase{"no_length", QByteArray("\x07TBitmap\x10\x00", 10),
                      "TBitmap data ends inside its 32-bit length: 2 bytes"},
        MalformedCase{"runs_past", withLength("TBitmap", 400, 120),
                      "TBitmap data is 120 bytes, its length says 400"},
        MalformedCase{"trailing", withLength("TJPEGImage", 10, 12),
                      "TJPEGImage data is 12 bytes, its length says 10"},
        MalformedCase{"huge_length", withLength("TBitmap", 0xFFFFFFFF, 3),
                      "TBitmap data is 3 bytes, its length says 4294967295"},
        MalformedCase{"metafile_short_length", withLength("TMetafile", 2, 0),
                      "TMetafile length is 2, less than its own four bytes"},
        MalformedCase{"metafile_runs_past", withLength("TMetafile", 100, 10),
                      "TMetafile data is 14 bytes, its length says 100 (counting its own four "
                      "bytes)"},
        MalformedCase{"metafile_trailing", withLength("TMetafile", 8, 10),
                      "TMetafile data is 14 bytes, its length says 8 (counting its own four "
                      "bytes)"},
        MalformedCase{"icon_nothing", QByteArray("\x05TIcon"), "TIcon data is empty"},
        MalformedCase{"png_nothing", QByteArray("\x0ATPNGObject"), "TPNGObject data is empty"},
        MalformedCase{"empty_with_data", QByteArray("\x00\x01\x02", 3),
                      "the empty picture is followed by 2 bytes of data"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
