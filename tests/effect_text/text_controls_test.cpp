/*
 * Checks label, link label, text and scrolling text controls by painting them into images and
 * measuring where ink of a given colour lies, and by reading back their size, hot level or scroll
 * offset. Tests write public fields, often followed by Loaded() or a setter, and then measure.
 * Several turn smoothing off with aqNone so that exact colours can be searched for. In the
 * scrolling tests painting is more than observation: it sets ScrollStep, so a shot has to come
 * before the advance() calls that are expected to move the text.
 */
#include "image_probe.h"
#include "objects/alabel_object.h"
#include "objects/alink_label_object.h"
#include "objects/scroll_text_object.h"
#include "objects/text_object.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// qRgb sets alpha to 255 and near() compares alpha too, so these match opaque pixels only.
const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);
// Two full-block characters make solid ink, which gives bounds with definite corners and a filled
// area to sample.
const QString block = QStringLiteral("\u2588\u2588");

QImage shot(QWidget& widget)
{
    // A fixed format lets whole shots be compared with == and pixels be read as unpremultiplied
    // colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A white opaque effect without shadow in a red DejaVu font, hard-edged so
// that ink pixels have the font's exact colour.
template <class Paint> void plainPaint(Paint& paint)
{
    paint.FontEffect.Shadow.Enabled = false;
    paint.BackColor = clWhite;
}

void plainFont(TFont& font)
{
    font.Name = QStringLiteral("DejaVu Sans");
    font.Color = clRed;
}

TEST(ALabel, DrawsItsCaptionWithTheEffect)
{
    TMALabel label;
    label.resize(120, 40);
    plainFont(label.Font);
    label.Effect.Transparent = false;
    label.Effect.Quality = aqNone;
    label.Effect.BackColor = clWhite;
    label.Effect.FontEffect.Shadow.Color = clBlue;
    label.Effect.FontEffect.Shadow.Blur = 0;
    label.Effect.FontEffect.Shadow.Alpha = 100;
    label.Effect.Layout = 1;
    label.Effect.Alignment = 2;
    label.setCaption(block);
    label.Loaded();
    const QImage image = shot(label);
    EXPECT_EQ(image.pixel(0, 0), white);
    const QRect ink = boundsOf(image, near(red));
    const QRect shadow = boundsOf(image, near(blue));
    ASSERT_FALSE(ink.isEmpty());
    // The test sets no shadow offset, so the expected (2, 2) is the effect's default.
    EXPECT_EQ(shadow.bottomRight(), ink.bottomRight() + QPoint(2, 2));
    // Compares the left margin with the right one, taking ink and shadow as one shape. Were the
    // ink to start at 40 and the shadow to end at 79, the margins in the 120-pixel label would be
    // 40 and 120 - 1 - 79 = 40.
    EXPECT_LE(std::abs(ink.left() - (label.width() - 1 - shadow.right())), 3)
        << "centred with its shadow";
}

TEST(ALabel, AutoSizeTakesTheCaptionsSize)
{
    TMALabel label;
    label.resize(300, 90);
    label.AutoSize = true;
    label.Border = 5;
    label.setCaption(QStringLiteral("Read from a file"));
    label.Loaded();
    EXPECT_EQ(label.size(), QSize(300, 90)) << "the size read stays";
    label.setCaption(QStringLiteral("A"));
    const QSize small = label.size();
    EXPECT_LT(small.height(), 60);
    label.setCaption(QStringLiteral("A much longer caption"));
    EXPECT_GT(label.width(), small.width() * 5);
    EXPECT_EQ(label.height(), small.height());
    label.Border = 15;
    label.setCaption(QStringLiteral("A"));
    // The caption is the same as for `small`, so only the border differs: 15 - 5 = 10 more on each
    // side, hence 20 in both directions.
    EXPECT_EQ(label.size(), small + QSize(20, 20));
}

TEST(AText, AutoSizeFollowsTheLines)
{
    TMText text;
    text.resize(150, 300);
    text.AutoSize = true;
    text.setLines({QStringLiteral("one")});
    const QSize oneLine = text.size();
    EXPECT_EQ(oneLine.width(), 150) << "wrapped text keeps its width";
    text.setLines({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    EXPECT_GT(text.height(), oneLine.height() * 2);
    // Until here the test relies on wrapping being on by default. Without it the width follows the
    // text too, so one short word shrinks the control from 150 to below 100.
    text.Text.WordWrap = false;
    text.setLines({QStringLiteral("one")});
    EXPECT_LT(text.width(), 100);
}

// The link label at rest shows red text; hot, blue underlined text on yellow.
class ALinkLabelHover : public ::testing::Test {
protected:
    ALinkLabelHover()
    {
        m_link.resize(160, 40);
        plainFont(m_link.Font);
        m_link.Effect.Transparent = false;
        m_link.Effect.Quality = aqNone;
        plainPaint(m_link.Effect);
        plainPaint(m_link.HotLink);
        // Has to follow plainPaint, which would set the hot background back to white.
        m_link.HotLink.BackColor = clYellow;
        m_link.HotLink.Color = clBlue;
        m_link.setCaption(QStringLiteral("link"));
        m_link.Loaded();
    }

    void enter()
    {
        // The event is sent straight to the label, which needs no shown window or real pointer,
        // and it is handled before sendEvent returns, so callers can check the result at once.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&m_link, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&m_link, &event);
    }

    TMALinkLabel m_link;
};

TEST_F(ALinkLabelHover, TakesTheHotLookAtOnceWithoutFade)
{
    m_link.HotLink.Fade = false;
    const QRect restingInk = boundsOf(shot(m_link), near(red));
    enter();
    EXPECT_EQ(m_link.hotLevel(), 1);
    const QImage hot = shot(m_link);
    EXPECT_EQ(hot.pixel(0, 0), qRgb(255, 255, 0));
    // No red may remain: the hot look replaces the resting one instead of being drawn over it.
    EXPECT_EQ(countOf(hot, near(red)), 0);
    const QRect hotInk = boundsOf(hot, near(blue));
    EXPECT_GT(hotInk.bottom(), restingInk.bottom()) << "the underline lies below the letters";
    leave();
    EXPECT_EQ(shot(m_link).pixel(0, 0), white);
}

TEST_F(ALinkLabelHover, WithoutUnderLineKeepsTheLettersOnly)
{
    m_link.HotLink.Fade = false;
    m_link.HotLink.UnderLine = false;
    const QRect restingInk = boundsOf(shot(m_link), near(red));
    enter();
    // With the underline gone, the hot ink may differ from the resting ink in colour but not in
    // extent.
    EXPECT_EQ(boundsOf(shot(m_link), near(blue)), restingInk);
}

TEST_F(ALinkLabelHover, FadesInAndOut)
{
    m_link.HotLink.Fade = true;
    m_link.HotLink.FadeDelay = 150;
    enter();
    EXPECT_LT(m_link.hotLevel(), 1);
    // qWaitFor runs the event loop, which lets the fade progress. The comparison is exact, so the
    // fade has to end on 1.0 itself, and on 0.0 when leaving.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_link.hotLevel() == 1.0; }));
    leave();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_link.hotLevel() == 0.0; }));
}

TEST(AText, WrapsAndSpacesItsLines)
{
    TMText text;
    text.resize(150, 300);
    plainFont(text.Font);
    plainPaint(text.Text);
    text.Text.Transparent = false;
    text.Text.Lines = {QStringLiteral("one two three four"), QStringLiteral("five")};
    text.Loaded();
    // Smoothing is not turned off here, so the tolerance of 200 also accepts blended edge pixels:
    // a green and blue of 180 pass, while the white background with 255 does not.
    const QRect wrapped = boundsOf(shot(text), near(red, 200));
    text.Text.WordWrap = false;
    const QRect unwrapped = boundsOf(shot(text), near(red, 200));
    EXPECT_GT(wrapped.height(), unwrapped.height());
    text.Text.RowPitch = 20;
    // Two unwrapped lines have one gap between them, so the pitch is added once.
    EXPECT_EQ(boundsOf(shot(text), near(red, 200)).height(), unwrapped.height() + 20);
    text.Border = 30;
    EXPECT_GE(boundsOf(shot(text), near(red, 200)).top(), 30);
}

// A scrolling text 100 pixels high whose block of text starts at its top.
class ScrollTextMotion : public ::testing::Test {
protected:
    ScrollTextMotion()
    {
        m_text.resize(100, 100);
        plainFont(m_text.Font);
        plainPaint(m_text.Effect);
        m_text.Quality = aqNone;
        m_text.Lines = {block};
        m_text.DStep = 3;
        m_text.Loaded();
    }

    int inkTop() { return boundsOf(shot(m_text), near(red)).top(); }

    TMScrollText m_text;
};

TEST_F(ScrollTextMotion, MovesByDStepWhenDDesignIsOn)
{
    m_text.design.DDesign = true;
    // Room above the text keeps its top edge visible when it rises by three pixels.
    m_text.HeadSpace = 20;
    m_text.Loaded();
    // Also paints the control, which sets the ScrollStep checked next and used by advance().
    const int top = inkTop();
    EXPECT_EQ(m_text.ScrollStep, 3);
    m_text.advance();
    EXPECT_EQ(m_text.scrollOffset(), 3);
    EXPECT_EQ(inkTop(), top - 3);
}

TEST_F(ScrollTextMotion, StandsStillWhenDDesignIsOff)
{
    m_text.design.DDesign = false;
    m_text.ScrollStep = 5; // what a file may hold; painting sets it from DDesign
    const QImage before = shot(m_text);
    EXPECT_EQ(m_text.ScrollStep, 0);
    EXPECT_FALSE(m_text.isScrolling());
    for (int tick = 0; tick < 10; ++tick)
        m_text.advance();
    EXPECT_EQ(m_text.scrollOffset(), 0);
    EXPECT_EQ(shot(m_text), before);
}

TEST_F(ScrollTextMotion, ScrollsOnItsTimerOnceShown)
{
    m_text.design.DDesign = true;
    m_text.ScrollDelay = 10;
    m_text.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_text.scrollOffset() > 0; }));
    EXPECT_TRUE(m_text.isScrolling());
    m_text.hide();
    EXPECT_FALSE(m_text.isScrolling());
}

TEST_F(ScrollTextMotion, StopsAfterRepeatCountPasses)
{
    m_text.design.DDesign = true;
    m_text.RepeatCount = 2;
    m_text.DStep = 60; // two steps make one pass of the 100-pixel control
    // Painted only for its side effect: ScrollStep is set from DStep before the first advance().
    shot(m_text);
    // 60; then 120 passes 100 and leaves 20, ending the first pass; then 80; then 140 ends the
    // second pass, so the text returns to 0 and stays there.
    const int offsets[] = {60, 20, 80, 0, 0};
    for (const int expected : offsets) {
        m_text.advance();
        EXPECT_EQ(m_text.scrollOffset(), expected);
    }
    // Zero means no limit. Nine steps from offset 0 cover 540 pixels, which is five passes and a
    // remainder of 40.
    m_text.RepeatCount = 0;
    m_text.Loaded();
    for (int tick = 0; tick < 9; ++tick)
        m_text.advance();
    EXPECT_EQ(m_text.scrollOffset(), 9 * 60 % 100);
}

TEST_F(ScrollTextMotion, PausesRepeatDelayBetweenPasses)
{
    m_text.design.DDesign = true;
    // One step is a whole pass of the 100-pixel control, so the single advance() below is enough
    // to begin the pause.
    m_text.DStep = 100;
    m_text.RepeatDelay = 50;
    m_text.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_text.isScrolling(); }));
    m_text.advance();
    EXPECT_FALSE(m_text.isScrolling());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_text.isScrolling(); }));
}

TEST_F(ScrollTextMotion, HeadSpaceAndFadeShapeTheEdges)
{
    const int top = inkTop();
    m_text.HeadSpace = 30;
    m_text.Loaded();
    EXPECT_EQ(inkTop(), top + 30);
    m_text.HeadSpace = 0;
    m_text.Fade = true;
    m_text.FadeHeight = 20;
    m_text.Loaded();
    const QImage faded = shot(m_text);
    // Green is 0 in pure red and 255 in white, so it tells how far the ink has faded into the
    // background. The column a quarter of the way across lies within the block characters.
    const auto greenAt = [&](int y) { return qGreen(faded.pixel(faded.width() / 4, y)); };
    EXPECT_GT(greenAt(top), greenAt(top + 10));
    EXPECT_GT(greenAt(top + 10), 0);
    EXPECT_EQ(faded.pixel(faded.width() / 4, top + 22), red) << "past the fading edge";
}

TEST(AntiAliasedControls, ZeroSizeAndAbsurdEffectsDrawWithoutHarm)
{
    TMALabel label;
    label.Effect.FontEffect.Blur = -5;
    label.Effect.FontEffect.Alpha = 10000;
    label.Effect.FontEffect.Shadow.OffsetX = 1 << 30;
    label.Effect.Alignment = 99;
    label.setCaption(block);
    label.resize(0, 0);
    EXPECT_TRUE(label.grab().isNull() || label.grab().size().isEmpty());
    label.resize(60, 30);
    EXPECT_EQ(label.grab().size(), QSize(60, 30));
    TMScrollText text;
    text.Lines = {block};
    text.design.DDesign = true;
    text.DStep = -7;
    text.ScrollDelay = -1;
    text.resize(0, 0);
    text.grab();
    // A pass is as tall as the control, so its length is zero here. This step must leave no trace:
    // the final 43 is 50 - 7, a single step back from the start.
    text.advance();
    text.resize(50, 50);
    text.grab();
    text.advance();
    // Moving down: 7 pixels before the start of a pass as tall as the control.
    EXPECT_EQ(text.scrollOffset(), 43);
}

} // namespace
