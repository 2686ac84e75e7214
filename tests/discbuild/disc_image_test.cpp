/*
 * Builds real disc images from temporary folders and checks the volume label rules, the progress
 * reports, stopping and failure. The build returns its error as text, empty on success, and its
 * progress callback decides whether to go on. Source and output lie in separate folders, so the
 * tests can list exactly what a build leaves behind.
 */
#include "discbuild/disc_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray block(1024 * 1024, 'b');
    // The last block is cut to what is left, so a size of 2.5 MiB gives two full blocks and one
    // half.
    for (qint64 written = 0; written < size; written += block.size())
        file.write(block.left(int(qMin<qint64>(block.size(), size - written))));
}

QStringList entriesOf(const QString& folder)
{
    // Hidden entries are listed too, so that a leftover temporary file can't escape the check.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(DiscImage, TheVolumeLabelTakesWhatTheFormatAllows)
{
    EXPECT_EQ(volumeLabelOf(QStringLiteral("Sample Disc")), "SAMPLE_DISC");
    // Outer spaces are trimmed, letters become capitals, and the hyphen, the inner space and both
    // umlauts each turn into an underscore.
    EXPECT_EQ(volumeLabelOf(QStringLiteral("  Über-Menü 2  ")), "_BER_MEN__2");
    EXPECT_EQ(volumeLabelOf(QString(40, u'x')), QString(32, u'X'));
    EXPECT_EQ(volumeLabelOf(QString()), "DISC");
}

TEST(DiscImage, ProgressClimbsToTheWholeImage)
{
    QTemporaryDir base;
    writeFile(base.filePath("data.bin"), 3 * 1024 * 1024);
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");
    qint64 last = 0;
    qint64 lastTotal = 0;
    bool climbing = true;
    const QString error =
        buildDiscImage(base.path(), image, QStringLiteral("TEST"), [&](qint64 written, qint64 total) {
            // Each report must exceed the one before, so a repeated value fails too. The flag
            // collects the result over all calls.
            climbing = climbing && written > last && written <= total;
            last = written;
            lastTotal = total;
            return true;
        });
    ASSERT_EQ(error, "");
    EXPECT_TRUE(climbing);
    EXPECT_EQ(last, lastTotal);
    EXPECT_EQ(QFileInfo(image).size(), lastTotal);
    EXPECT_GT(lastTotal, 3 * 1024 * 1024);
    // ISO 9660 images are made of sectors of 2048 bytes.
    EXPECT_EQ(lastTotal % 2048, 0);
}

TEST(DiscImage, AStoppedBuildLeavesNothingBehind)
{
    QTemporaryDir base;
    // Large enough for at least three progress reports, so the stop comes in the middle of the
    // build.
    writeFile(base.filePath("data.bin"), 8 * 1024 * 1024);
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");
    // An image of an earlier build stays as it was.
    QFile earlier(image);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier image");
    earlier.close();

    int calls = 0;
    const QString error = buildDiscImage(base.path(), image, QStringLiteral("TEST"),
                                         [&](qint64, qint64) { return ++calls < 3; });
    EXPECT_EQ(error, imageBuildStoppedText());
    // The third call returns false, and no further call may follow it.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(entriesOf(out.path()), QStringList{"disc.iso"});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier image");
}

TEST(DiscImage, AMissingFolderFailsWithoutAnImage)
{
    QTemporaryDir out;
    const QString error = buildDiscImage(out.filePath("none"), out.filePath("disc.iso"),
                                         QStringLiteral("TEST"), {});
    EXPECT_TRUE(error.contains("could not be read")) << error.toStdString();
    EXPECT_TRUE(entriesOf(out.path()).isEmpty());
}

} // namespace
