/*
 * Tests the dfm command, which reads one component, lists its properties and with --check compares
 * the text it writes back with the input. Shipped fixtures cover the good cases, and small files
 * written on the spot cover differences and errors. Component text is accepted both plain and
 * packed.
 */
#include "cli_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TCliRun runDfm(const QStringList& arguments)
{
    return runCli(QStringList{"dfm"} + arguments);
}

const QString labelFixture = QStringLiteral(QUILL_FIXTURES "/components/label.dfm");

TEST(DfmCommand, ListsTheComponentAndWritesItBackUnchanged)
{
    const TCliRun run = runDfm({labelFixture, "--check"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.out.startsWith("class: TMLabel\nname: CaptionLabel\n"));
    EXPECT_TRUE(run.out.contains("  Font.Style: [fsBold, fsUnderline]\n"));
    // The listing ends its lines with \n, but the component text written back uses \r\n.
    EXPECT_TRUE(run.out.contains("object CaptionLabel: TMLabel\r\n"));
}

TEST(DfmCommand, ListsPicturesByClassPixelSizeAndByteCount)
{
    const TCliRun run = runDfm({QStringLiteral(QUILL_FIXTURES "/components/image.dfm")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Each class has its own way of storing its size, so there is one line for each. The metafile
    // is listed by byte count alone, without pixels.
    for (const char* line : {"  Picture.Data: <TMetafile, 46 bytes>\n",
                             "  PictureDown.Data: <TGIFImage 1 x 1, 35 bytes>\n",
                             "  PictureIn.Data: <TPNGObject 1 x 1, 69 bytes>\n",
                             "  PictureOut.Data: <TBitmap 2 x 2, 70 bytes>\n",
                             "  GraphicComment.Data: <TJPEGImage 1 x 1, 286 bytes>\n"})
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line << run.out.toStdString();
}

TEST(DfmCommand, ReadsPackedComponentsAndReportsDifferencesAndErrors)
{
    QTemporaryDir folder;
    QProcess pack;
    pack.start(QStringLiteral(QUILL_BIN_DIR "/quillmere-cli"),
               {"pack", labelFixture, folder.filePath("label.bin")});
    ASSERT_TRUE(pack.waitForFinished(60000));
    EXPECT_EQ(runDfm({folder.filePath("label.bin"), "--check"}).exitCode, 0);

    QFile loose(folder.filePath("loose.dfm"));
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    loose.write("object L: TMLabel\n  Left = 3\nend\n");
    // Closing flushes the buffered text to disk before the other process reads it.
    loose.close();
    EXPECT_EQ(runDfm({loose.fileName()}).exitCode, 0);
    const TCliRun differs = runDfm({loose.fileName(), "--check"});
    EXPECT_NE(differs.exitCode, 0);
    EXPECT_TRUE(differs.errors.contains("differs from the input from line 1"));

    QFile bad(folder.filePath("bad.dfm"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("object L: TMLabel\r\n  Left = 'x'\r\nend\r\n");
    bad.close();
    const TCliRun refused = runDfm({bad.fileName()});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.errors.contains("line 2: Left: a string was given"))
        << refused.errors.toStdString();
}

} // namespace
