/*
 * Loads cursor files into the numbered slots of a TCursorTable and looks at the cursor that use()
 * puts on a widget. The fixture gives each test a table and a temporary folder, and cursorColour()
 * tells by colour which file or which animation frame a widget shows. The animation tests let the
 * event loop run until the colour has changed and come back. Where nothing must happen to one
 * widget, a second blinking widget serves as the clock.
 */
#include "cursors/cursor_table.h"

#include "cursor_file_bytes.h"

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);

// A cursor without a pixmap, such as one of Qt's standard shapes, gives 0. That is fully
// transparent, so it cannot be mistaken for one of the opaque test colours.
QRgb cursorColour(const QWidget& widget)
{
    const QImage image = widget.cursor().pixmap().toImage();
    if (image.isNull())
        return 0;
    return image.pixel(image.width() / 2, image.height() / 2);
}

class CursorTableTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        return writeTestFile(m_folder.path(), name, bytes);
    }

    // Two frames, red then blue, each shown for one jiffy.
    QString blinkingCursor()
    {
        TAniContents contents;
        contents.frames = {iconFileBytes(solidImage(16, red)), iconFileBytes(solidImage(16, blue))};
        return write(QStringLiteral("blink.ani"), animatedCursorFileBytes(contents));
    }

    // Uses a new widget for each call, so the answer depends on the slot alone and not on an
    // animation already running elsewhere. For an animated slot it is the first frame.
    QRgb colourShownBySlot(int slot)
    {
        QWidget widget;
        m_table.use(slot, widget);
        return cursorColour(widget);
    }

    QTemporaryDir m_folder;
    TCursorTable m_table;
};

struct StillCursorCase {
    const char* name;
    int side;
    std::optional<QPoint> recordedHotspot; // a cursor file's; none for an icon
    QPoint shownHotspot;
};

// The extensions are accepted in upper, lower and mixed case. An icon's hotspot is half its side,
// 16 / 2 = 8 or 32 / 2 = 16, while a cursor's is the recorded one, even at the edge as with (0,
// 23) in a 24-pixel picture.
TEST_F(CursorTableTest, IconAndCursorFilesLoadWithTheirHotspots)
{
    const StillCursorCase cases[] = {
        {"arrow.ico", 16, std::nullopt, {8, 8}},
        {"ARROW2.ICO", 32, std::nullopt, {16, 16}},
        {"hand.cur", 32, QPoint(3, 5), {3, 5}},
        {"Hand2.Cur", 24, QPoint(0, 23), {0, 23}},
    };
    int slot = 1;
    for (const StillCursorCase& file : cases) {
        const QImage image = solidImage(file.side, green);
        const QByteArray bytes = file.recordedHotspot
                                     ? cursorFileBytes(image, *file.recordedHotspot)
                                     : iconFileBytes(image);
        ASSERT_TRUE(m_table.load(slot, write(QString::fromLatin1(file.name), bytes))) << file.name;
        QWidget widget;
        m_table.use(slot, widget);
        EXPECT_EQ(widget.cursor().pixmap().size(), QSize(file.side, file.side)) << file.name;
        EXPECT_EQ(widget.cursor().hotSpot(), file.shownHotspot) << file.name;
        EXPECT_EQ(cursorColour(widget), green.rgb()) << file.name;
        ++slot;
    }
}

TEST_F(CursorTableTest, SlotsAreKeptApart)
{
    ASSERT_TRUE(m_table.load(1, write("red.ico", iconFileBytes(solidImage(16, red)))));
    // Slot 7 is filled while those between are empty, and both slots are read only after the
    // second load, which must not have touched the first.
    ASSERT_TRUE(m_table.load(7, write("blue.ico", iconFileBytes(solidImage(16, blue)))));
    EXPECT_EQ(colourShownBySlot(1), red.rgb());
    EXPECT_EQ(colourShownBySlot(7), blue.rgb());
}

TEST_F(CursorTableTest, AnEmptySlotLeavesTheWidgetsCursorAlone)
{
    QWidget widget;
    widget.setCursor(Qt::PointingHandCursor);
    m_table.use(3, widget);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CursorTableTest, FailedLoadsLeaveTheSlotAsItWas)
{
    const QByteArray goodIcon = iconFileBytes(solidImage(16, blue));
    // A good icon really exists under this name, and the folder is made the current one so that
    // the bare name finds it. The refusal below therefore comes from the name and not from a
    // missing file.
    write(QStringLiteral(".ico"), goodIcon);
    // The current folder is shared by the whole process, so it is remembered and set back at the
    // end.
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));

    // The wrongly named files contain a good icon, so nothing but the name can be the reason for
    // refusing them. The broken animation is a complete 12-byte RIFF header with no chunks after
    // it.
    const std::pair<const char*, QString> failures[] = {
        {"wrong extension", write("cursor.png", goodIcon)},
        {"extension not at the end", write("cursor.ico.bak", goodIcon)},
        {"name of four characters", QStringLiteral(".ico")},
        {"missing file", m_folder.filePath("missing.cur")},
        {"not an icon", write("text.ico", "hello, world")},
        {"damaged animation", write("broken.ani", QByteArray("RIFF\x04\0\0\0ACON", 12))},
    };
    // Slot 2 holds red while the good icon is blue, so a load that failed but still replaced the
    // cursor would show.
    ASSERT_TRUE(m_table.load(2, write("red.cur", cursorFileBytes(solidImage(16, red), {1, 1}))));
    for (const auto& [what, path] : failures) {
        EXPECT_FALSE(m_table.load(2, path)) << what;
        EXPECT_EQ(colourShownBySlot(2), red.rgb()) << what;
    }
    EXPECT_FALSE(m_table.load(4, QStringLiteral(".ico")));
    // Nothing sets a pixmap cursor on the new widget, for which cursorColour() gives 0.
    EXPECT_EQ(colourShownBySlot(4), QRgb(0)) << "a failed load does not fill an empty slot";
    QDir::setCurrent(previousFolder);
}

// Seeing blue and then red again shows that the animation starts over after its last frame.
TEST_F(CursorTableTest, AnimatedCursorChangesFrameOnTheWidget)
{
    ASSERT_TRUE(m_table.load(1, blinkingCursor()));
    QWidget widget;
    m_table.use(1, widget);
    EXPECT_EQ(cursorColour(widget), red.rgb());
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(widget) == blue.rgb(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(widget) == red.rgb(); }));
}

TEST_F(CursorTableTest, AnimationStopsForADestroyedWidget)
{
    ASSERT_TRUE(m_table.load(1, blinkingCursor()));
    auto doomed = std::make_unique<QWidget>();
    m_table.use(1, *doomed);
    // The widget goes while its animation is running. A timer that still used it would act during
    // the waits below, which last at least two frame changes.
    doomed.reset();
    // While a second widget blinks, the first one's timer would have fired.
    QWidget survivor;
    m_table.use(1, survivor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(survivor) == blue.rgb(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(survivor) == red.rgb(); }));
}

TEST_F(CursorTableTest, AStillCursorEndsTheWidgetsAnimation)
{
    ASSERT_TRUE(m_table.load(1, blinkingCursor()));
    ASSERT_TRUE(m_table.load(2, write("green.ico", iconFileBytes(solidImage(16, green)))));
    QWidget widget;
    m_table.use(1, widget);
    m_table.use(2, widget);
    // The second widget measures time. Once it has gone through blue and back to red, a timer left
    // over from the first widget would have replaced the green.
    QWidget clock;
    m_table.use(1, clock);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(clock) == blue.rgb(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(clock) == red.rgb(); }));
    EXPECT_EQ(cursorColour(widget), green.rgb());
}

TEST_F(CursorTableTest, ReloadingASlotLeavesRunningAnimationsGoing)
{
    ASSERT_TRUE(m_table.load(1, blinkingCursor()));
    QWidget widget;
    m_table.use(1, widget);
    // The slot now holds a still green cursor, yet the widget keeps blinking with the frames it
    // was given. Only a later use() gets the new content.
    ASSERT_TRUE(m_table.load(1, write("green.ico", iconFileBytes(solidImage(16, green)))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(widget) == blue.rgb(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorColour(widget) == red.rgb(); }));
    EXPECT_EQ(colourShownBySlot(1), green.rgb());
}

} // namespace
