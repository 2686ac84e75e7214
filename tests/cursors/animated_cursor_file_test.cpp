/*
 * Feeds animated cursor files built in memory to parseAnimatedCursor and checks the frames, steps
 * and durations it returns. The tests start from threeFrames(), change one part of the contents or
 * of the finished bytes, and parse the result. The first ones cover sound files and the order,
 * timing and hotspots read from them, the later ones unusual, damaged and shortened files, which
 * must give either an empty result or complete frames.
 */
#include "cursors/animated_cursor_file.h"

#include "cursor_file_bytes.h"

#include <QPixmap>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);

// The test frames are of one colour throughout, so the centre pixel identifies the frame whatever
// its size.
QRgb centreColour(const QCursor& cursor)
{
    const QImage image = cursor.pixmap().toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// The order matters to the tests: frame 0 is red, 1 is blue and 2 is green. The last differs in
// kind and size too, being a 32-pixel cursor among 16-pixel icons.
TAniContents threeFrames()
{
    TAniContents contents;
    contents.frames = {iconFileBytes(solidImage(16, red)), iconFileBytes(solidImage(16, blue)),
                       cursorFileBytes(solidImage(32, green), QPoint(2, 3))};
    return contents;
}

// Four steps share three frames, with frame 0 shown twice. A rate becomes rate * 1000 / 60
// milliseconds, so 6 gives 100 and 3 gives 50. A rate of 0 counts as one jiffy, and 1000 / 60 is
// cut to 16. The first cursor is that of the first step, green frame 2, not frame 0.
TEST(AnimatedCursorFile, StepsFollowTheSequenceAtTheirRates)
{
    TAniContents contents = threeFrames();
    contents.stepCount = 4;
    contents.sequence = std::vector<quint32>{2, 0, 1, 0};
    contents.rates = std::vector<quint32>{6, 12, 3, 0}; // jiffies of 1/60 s
    const std::optional<TCursorFrames> cursor =
        parseAnimatedCursor(animatedCursorFileBytes(contents));
    ASSERT_TRUE(cursor.has_value());
    // The counts are asserted, not merely expected, because the loop below indexes the steps.
    ASSERT_EQ(cursor->frames.size(), 3u);
    ASSERT_EQ(cursor->steps.size(), 4u);
    const std::pair<std::size_t, int> expected[] = {{2, 100}, {0, 200}, {1, 50}, {0, 16}};
    for (std::size_t step = 0; step < 4; ++step) {
        EXPECT_EQ(cursor->steps[step].frame, expected[step].first) << step;
        EXPECT_EQ(cursor->steps[step].durationMs, expected[step].second) << step;
    }
    EXPECT_TRUE(cursor->isAnimated());
    EXPECT_EQ(centreColour(cursor->firstCursor()), green.rgb());
}

TEST(AnimatedCursorFile, WithoutSequenceAndRatesEveryFrameShowsOnceAtTheHeaderRate)
{
    TAniContents contents = threeFrames();
    // The step count stays 0, for which the header is written with the number of frames, 3. A rate
    // of 30 jiffies is 30 * 1000 / 60 = 500 ms for each step.
    contents.defaultRate = 30;
    const std::optional<TCursorFrames> cursor =
        parseAnimatedCursor(animatedCursorFileBytes(contents));
    ASSERT_TRUE(cursor.has_value());
    ASSERT_EQ(cursor->steps.size(), 3u);
    for (std::size_t step = 0; step < 3; ++step) {
        EXPECT_EQ(cursor->steps[step].frame, step);
        EXPECT_EQ(cursor->steps[step].durationMs, 500);
    }
    const QRgb colours[] = {red.rgb(), blue.rgb(), green.rgb()};
    for (std::size_t frame = 0; frame < 3; ++frame)
        EXPECT_EQ(centreColour(cursor->frames[frame]), colours[frame]) << frame;
}

// An icon has no hotspot of its own and gets the middle of its 16 × 16 picture, (8, 8). The cursor
// entry keeps the recorded (2, 3) and its own size, although the other frames are smaller.
TEST(AnimatedCursorFile, FramesKeepTheirHotspots)
{
    const std::optional<TCursorFrames> cursor =
        parseAnimatedCursor(animatedCursorFileBytes(threeFrames()));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->frames[0].hotSpot(), QPoint(8, 8)) << "an icon's centre";
    EXPECT_EQ(cursor->frames[2].hotSpot(), QPoint(2, 3)) << "the cursor entry's hotspot";
    EXPECT_EQ(cursor->frames[2].pixmap().size(), QSize(32, 32));
}

TEST(AnimatedCursorFile, ToleratesOddChunksOtherListsAndAnOverstatedLength)
{
    const TAniContents contents = threeFrames();
    // The frame list is put together by hand, since animatedCursorFileBytes() has no place for
    // foreign chunks.
    QByteArray frames = "fram";
    for (const QByteArray& frame : contents.frames)
        frames += riffChunk("icon", frame);
    // The INFO list has 15 bytes and the note 3, so each is followed by a padding byte. A reader
    // that forgot to skip it would look for the next chunk one byte too early. The length of 7 is
    // given because the text holds zero bytes, at which a plain string would end.
    const QByteArray chunks = riffChunk("LIST", "INFOINAM" + QByteArray("\x03\0\0\0abc", 7)) +
                              aniHeaderChunk(contents) + riffChunk("note", "odd") +
                              riffChunk("LIST", frames);
    QByteArray bytes = aconForm(chunks);
    // Offset 4 holds the RIFF length. It now claims twice the size of the file, so the reader has
    // to stop at the bytes it really has.
    qToLittleEndian(quint32(bytes.size() * 2), bytes.data() + 4);
    const std::optional<TCursorFrames> cursor = parseAnimatedCursor(bytes);
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->frames.size(), 3u);
}

struct MalformedCase {
    const char* what;
    QByteArray bytes;
};

// Works on its own copy, so the valid file can serve several cases. The replacement takes the
// place of equally many bytes and the offsets behind it stay the same.
QByteArray withBytesAt(QByteArray bytes, qsizetype offset, const QByteArray& replacement)
{
    bytes.replace(offset, replacement.size(), replacement);
    return bytes;
}

std::vector<MalformedCase> malformedFiles()
{
    const QByteArray valid = animatedCursorFileBytes(threeFrames());
    TAniContents noFrames = threeFrames();
    noFrames.frames.clear();
    TAniContents garbageFrame = threeFrames();
    garbageFrame.frames[1] = "not an icon at all";
    TAniContents sequenceBeyondFrames = threeFrames();
    sequenceBeyondFrames.stepCount = 2;
    // Frames are numbered 0 to 2, so 3 is the first number past the end.
    sequenceBeyondFrames.sequence = std::vector<quint32>{0, 3};
    TAniContents shortSequence = threeFrames();
    shortSequence.stepCount = 5;
    shortSequence.sequence = std::vector<quint32>{0, 1};
    TAniContents hugeStepCount = threeFrames();
    // At four bytes a step this count would need about 16 GiB, and the product no longer fits in
    // 32 bits. The sequence chunk holds just 8 bytes.
    hugeStepCount.stepCount = 0xFFFFFFFF;
    hugeStepCount.sequence = std::vector<quint32>{0, 1};
    TAniContents shortRates = threeFrames();
    shortRates.rates = std::vector<quint32>{1};
    TAniContents bitmapFrames = threeFrames();
    // Clears the bit that marks the frames as icon images, while the frames themselves stay valid.
    bitmapFrames.flags = 0;
    const TAniContents contents = threeFrames();

    // Cutting to 10 bytes ends inside the 12-byte file header, and a RIFF length of 2 cannot hold
    // the four letters of the form type. The short header chunk has 20 bytes where a full one has
    // 36.
    return {
        {"no bytes", QByteArray()},
        {"cut inside the RIFF header", valid.left(10)},
        {"cut inside the frame list", valid.left(valid.size() - 10)},
        {"not RIFF", withBytesAt(valid, 0, "RIFX")},
        {"another form type", withBytesAt(valid, 8, "AVI ")},
        {"RIFF length below the form type", withBytesAt(valid, 4, QByteArray("\2\0\0\0", 4))},
        {"no header chunk",
         aconForm(riffChunk("LIST", "fram" + riffChunk("icon", contents.frames[0])))},
        {"short header chunk", aconForm(riffChunk("anih", QByteArray(20, '\1')))},
        {"no frames", animatedCursorFileBytes(noFrames)},
        {"a frame that is no icon", animatedCursorFileBytes(garbageFrame)},
        {"sequence naming a missing frame", animatedCursorFileBytes(sequenceBeyondFrames)},
        {"sequence shorter than the steps", animatedCursorFileBytes(shortSequence)},
        {"step count beyond the file", animatedCursorFileBytes(hugeStepCount)},
        {"rates shorter than the steps", animatedCursorFileBytes(shortRates)},
        {"frames stored as bare bitmaps", animatedCursorFileBytes(bitmapFrames)},
        {"icon file instead", contents.frames[0]},
    };
}

TEST(AnimatedCursorFile, DamagedFilesAreRefused)
{
    for (const MalformedCase& file : malformedFiles())
        EXPECT_FALSE(parseAnimatedCursor(file.bytes).has_value()) << file.what;
}

TEST(AnimatedCursorFile, EveryTruncationIsRefusedOrReadWithoutOverrun)
{
    // Cutting the file at any length must never read past the bytes; the
    // only cuts that still parse are those that drop nothing needed.
    const QByteArray valid = animatedCursorFileBytes(threeFrames());
    for (qsizetype length = 0; length < valid.size(); ++length) {
        const std::optional<TCursorFrames> cursor = parseAnimatedCursor(valid.left(length));
        // A refused cut needs no further check. One that parses must have kept all three frames,
        // so a partly read animation does not pass.
        if (cursor) {
            EXPECT_EQ(cursor->frames.size(), 3u) << length;
        }
    }
}

} // namespace
