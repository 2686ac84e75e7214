/*
 * Renders short texts with one effect changed at a time and inspects the pixels of the result. The
 * tests start from a plain style of black, hard-edged glyphs on white, so the ink is whatever
 * differs from white, and its bounding box tells where to probe. Many use a row of full blocks,
 * which makes the ink a solid rectangle with predictable edges and middle. Later tests cover
 * backdrop, placement, caching and extreme settings. Exact colours are expected where edges are
 * hard, and a tolerance is given where blending or rounding plays a part.
 */
#include "image_probe.h"
#include "effecttext/effect_text_renderer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
// The full block character fills its whole cell, so four in a row form one solid bar.
const QString block = QStringLiteral("\u2588\u2588\u2588\u2588");

// Black glyphs with hard edges over white, in a large font, so that every ink
// pixel has exactly the colour the effect gives it.
TEffectTextStyle plainStyle()
{
    TEffectTextStyle style;
    style.font = QFont(QStringLiteral("DejaVu Sans"));
    style.font.setPixelSize(40);
    style.font.setBold(true);
    style.glyphs.colour = Qt::black;
    // An opaque white backdrop is what lets inkOf tell glyphs from background. Tests that make it
    // transparent have to look at alpha instead.
    style.backdrop.transparent = false;
    style.backdrop.colour = Qt::white;
    // Without smoothing a pixel is either ink or background, which the exact colour comparisons
    // depend on.
    style.quality = TTextQuality::None;
    return style;
}

QImage draw(const QString& text, const TEffectTextStyle& style, QSize size = {240, 120})
{
    // A new renderer for each call means that no earlier image can be reused, so equal results
    // come from equal drawing. The fixed pixel format keeps comparisons between images meaningful.
    TEffectTextRenderer renderer;
    return renderer.render(text, style, size).convertToFormat(QImage::Format_ARGB32);
}

QRect inkOf(const QImage& image)
{
    // Shadows, blur and spray count as ink too. If nothing was drawn the box is empty.
    return boundsOf(image, differsFrom(white));
}

TEST(GlyphShadow, LiesUnderTheGlyphsAtItsOffset)
{
    for (const QPoint offset : {QPoint(5, 3), QPoint(-4, 2), QPoint(0, -6)}) {
        SCOPED_TRACE(testing::Message() << offset.x() << "," << offset.y());
        TEffectTextStyle style = plainStyle();
        // Centring leaves room on all sides, since the offsets point in different directions.
        style.placement.alignment = Qt::AlignCenter;
        style.glyphs.shadow = {true, 0, 100, Qt::red, offset.x(), offset.y()};
        const QImage image = draw(QStringLiteral("Ab"), style);
        int shadowPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Every black glyph pixel casts its shadow at its own place plus the offset. With
                // an offset of 5, 3 the pixel at 10, 10 casts to 15, 13, which must be red unless
                // another part of the glyphs covers it.
                const QPoint cast = QPoint(x, y) + offset;
                if (image.pixel(x, y) != black || !image.rect().contains(cast) ||
                    image.pixel(cast) == black)
                    continue;
                EXPECT_EQ(image.pixel(cast), red) << x << "," << y;
                ++shadowPixels;
            }
        // Makes sure the loop really compared shadow pixels and did not skip them all.
        EXPECT_GT(shadowPixels, 20);
    }
}

TEST(GlyphShadow, AlphaAndBlurSoftenIt)
{
    TEffectTextStyle style = plainStyle();
    style.glyphs.colour = Qt::transparent; // a glyph alpha of 0 leaves the shadow alone
    style.glyphs.alpha = 0;
    style.glyphs.shadow = {true, 0, 50, Qt::black, 0, 0};
    const QImage half = draw(block, style);
    // Half opaque black over white gives about 127.5 in each channel, hence the tolerance of 2. No
    // pure black may remain, since the glyphs themselves are not drawn.
    EXPECT_GT(countOf(half, near(qRgb(128, 128, 128), 2)), 100);
    EXPECT_EQ(countOf(half, near(black)), 0);
    // Full opacity with a blur of 20: the softened shadow has to reach beyond the sharp one.
    style.glyphs.shadow = {true, 20, 100, Qt::black, 0, 0};
    const QImage blurred = draw(block, style);
    EXPECT_GT(inkOf(blurred).width(), inkOf(half).width() + 4);
}

TEST(GlyphOutline, DrawsARingAroundAnEmptyInside)
{
    TEffectTextStyle style = plainStyle();
    style.glyphs.colour = Qt::blue;
    const QImage filled = draw(block, style);
    style.glyphs.outline = true;
    const QImage outlined = draw(block, style);
    const QRect ink = inkOf(filled);
    ASSERT_FALSE(ink.isEmpty());
    const QPoint middle = ink.center();
    EXPECT_EQ(filled.pixel(middle), blue);
    // The backdrop shows through the middle, so the inside is left empty and not filled with some
    // other colour.
    EXPECT_EQ(outlined.pixel(middle), white);
    for (const QPoint edge : {QPoint(ink.left(), middle.y()), QPoint(ink.right(), middle.y()),
                              QPoint(middle.x(), ink.top()), QPoint(middle.x(), ink.bottom())}) {
        // The line may lie a pixel or two beside the filled edge, so a 5 x 5 square around each
        // edge point is searched. Parts of the square outside the image come out transparent and
        // don't count as blue.
        const QRect around(edge - QPoint(2, 2), QSize(5, 5));
        EXPECT_GT(countOf(outlined.copy(around), near(blue)), 0) << edge.x() << "," << edge.y();
    }
}

TEST(GlyphMirror, FlipsTheGlyphsAcrossTheirAxis)
{
    struct Case {
        bool horz, vert, stemOnLeft, footAtBottom;
    };
    // An L has its stem on the left and its foot at the bottom, so each mirror moves exactly one
    // of these and the two effects can be told apart.
    for (const Case c : {Case{false, false, true, true}, Case{true, false, false, true},
                         Case{false, true, true, false}, Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.horz << c.vert);
        TEffectTextStyle style = plainStyle();
        style.glyphs.horzMirror = c.horz;
        style.glyphs.vertMirror = c.vert;
        const QImage image = draw(QStringLiteral("L"), style);
        const QRect ink = inkOf(image);
        const auto inkIn = [&](QRect part) { return countOf(image.copy(part), near(black)); };
        // Halves are rounded down and an odd middle line is left out. With a width of 21 the left
        // half covers columns 0 to 9 and the right half 11 to 20.
        const int halfWidth = ink.width() / 2;
        const int halfHeight = ink.height() / 2;
        const int left = inkIn(QRect(ink.left(), ink.top(), halfWidth, ink.height()));
        const int right =
            inkIn(QRect(ink.right() - halfWidth + 1, ink.top(), halfWidth, ink.height()));
        const int top = inkIn(QRect(ink.left(), ink.top(), ink.width(), halfHeight));
        const int bottom =
            inkIn(QRect(ink.left(), ink.bottom() - halfHeight + 1, ink.width(), halfHeight));
        EXPECT_EQ(left > right, c.stemOnLeft);
        EXPECT_EQ(bottom > top, c.footAtBottom);
    }
}

TEST(GlyphGradient, RunsFromStartToEndInEachDirection)
{
    const QRgb start = qRgb(255, 0, 0);
    const QRgb end = qRgb(0, 0, 255);
    struct Case {
        TGlyphGradient direction;
        // Where the start colour lies on the ink box and where the end colour lies.
        QPointF startAt, endAt;
    };
    // Places are fractions of the ink box, from 0 at the left or top to 1 at the right or bottom.
    // The two centred directions are probed on one side each.
    const Case cases[] = {
        {TGlyphGradient::LeftToRight, {0, 0.5}, {1, 0.5}},
        {TGlyphGradient::RightToLeft, {1, 0.5}, {0, 0.5}},
        {TGlyphGradient::TopToBottom, {0.5, 0}, {0.5, 1}},
        {TGlyphGradient::BottomToTop, {0.5, 1}, {0.5, 0}},
        {TGlyphGradient::CenterToLR, {0.5, 0.5}, {0, 0.5}},
        {TGlyphGradient::CenterToTB, {0.5, 0.5}, {0.5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        TEffectTextStyle style = plainStyle();
        style.glyphs.gradient = {true, c.direction, QColor(start), QColor(end)};
        const QImage image = draw(block, style);
        const QRect ink = inkOf(image);
        const auto at = [&](QPointF place) {
            // Scaling by the width less one makes 1 land on the last ink pixel instead of just
            // past it.
            return image.pixel(ink.left() + qRound(place.x() * (ink.width() - 1)),
                               ink.top() + qRound(place.y() * (ink.height() - 1)));
        };
        // The outermost pixel need not have the pure end colour, so each channel may be off by up
        // to 24.
        EXPECT_TRUE(sameColour(at(c.startAt), start, 24)) << std::hex << at(c.startAt);
        EXPECT_TRUE(sameColour(at(c.endAt), end, 24)) << std::hex << at(c.endAt);
    }
}

TEST(GlyphAlpha, SetsTheGlyphsOpacityWithinRange)
{
    struct Case {
        int alpha;
        QRgb ink;
        bool drawn;
    };
    // The place to probe comes from a fully opaque drawing, because the cases with no opacity have
    // no ink box of their own.
    const QPoint middle = inkOf(draw(block, plainStyle())).center();
    for (const Case c :
         {Case{50, qRgb(128, 128, 128), true}, Case{100, black, true}, Case{10000, black, true},
          Case{0, white, false}, Case{-30, white, false}}) {
        SCOPED_TRACE(c.alpha);
        TEffectTextStyle style = plainStyle();
        style.glyphs.alpha = c.alpha;
        const QImage image = draw(block, style);
        EXPECT_EQ(!inkOf(image).isEmpty(), c.drawn);
        EXPECT_TRUE(sameColour(image.pixel(middle), c.ink, 1)) << std::hex << image.pixel(middle);
    }
}

TEST(GlyphBlur, SpreadsTheInkAndIgnoresNegativeValues)
{
    TEffectTextStyle style = plainStyle();
    style.placement.alignment = Qt::AlignCenter;
    const QImage sharp = draw(block, style);
    style.glyphs.blur = -40;
    // A negative blur has to give the very same image as no blur at all.
    EXPECT_EQ(draw(block, style), sharp);
    style.glyphs.blur = 20;
    const QImage blurred = draw(block, style);
    // The blurred ink spreads outwards, while below the former edge pixel has lost some of its
    // black.
    EXPECT_GT(inkOf(blurred).width(), inkOf(sharp).width() + 4);
    const QRect ink = inkOf(sharp);
    EXPECT_EQ(sharp.pixel(ink.left(), ink.center().y()), black);
    EXPECT_NE(blurred.pixel(ink.left(), ink.center().y()), black) << "the edges soften";
}

TEST(GlyphQuality, SetsHowManyGreyLevelsTheEdgesHave)
{
    struct Case {
        TTextQuality quality;
        size_t fewest, most;
    };
    // The levels include the empty background, so hard edges give exactly two: none and full. The
    // upper bound of 256 is all that an 8-bit alpha channel can hold.
    for (const Case c : {Case{TTextQuality::None, 2, 2}, Case{TTextQuality::Low, 3, 5},
                         Case{TTextQuality::Normal, 6, 10}, Case{TTextQuality::High, 11, 256}}) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        TEffectTextStyle style = plainStyle();
        style.quality = c.quality;
        // With no backdrop the alpha of a pixel is the coverage of the glyph itself, so counting
        // alpha values counts the grey levels. The text has curves and slanted strokes, which give
        // partly covered pixels.
        style.backdrop.transparent = true;
        const QImage image = draw(QStringLiteral("Quality 8 @"), style, {400, 80});
        std::set<int> levels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                levels.insert(qAlpha(image.pixel(x, y)));
        EXPECT_GE(levels.size(), c.fewest);
        EXPECT_LE(levels.size(), c.most);
    }
}

TEST(GlyphNoise, AddsTheSameGrainEveryTime)
{
    TEffectTextStyle style = plainStyle();
    // A middle grey leaves room for the grain to go both lighter and darker.
    style.glyphs.colour = QColor(128, 128, 128);
    const QImage smooth = draw(block, style);
    style.glyphs.noise = 60;
    const QImage grainy = draw(block, style);
    const QRect ink = inkOf(smooth);
    std::set<QRgb> smoothColours, grainyColours;
    // One row through the middle of the solid bar is enough: without noise it has a single colour,
    // with noise more than ten.
    for (int x = ink.left(); x <= ink.right(); ++x) {
        smoothColours.insert(smooth.pixel(x, ink.center().y()));
        grainyColours.insert(grainy.pixel(x, ink.center().y()));
    }
    EXPECT_EQ(smoothColours.size(), 1u);
    EXPECT_GT(grainyColours.size(), 10u);
    // This is drawn by a fresh renderer, so the grain has to come out the same without any help
    // from a cache.
    EXPECT_EQ(draw(block, style), grainy);
}

TEST(GlyphSpray, ScattersInkPastTheGlyphEdges)
{
    TEffectTextStyle style = plainStyle();
    style.placement.alignment = Qt::AlignCenter;
    const QImage solid = draw(block, style);
    style.glyphs.spray = 30;
    const QImage sprayed = draw(block, style);
    const QRect solidInk = inkOf(solid);
    const QRect sprayedInk = inkOf(sprayed);
    // The spray may eat away up to two pixels at the border, but the body of the text has to stay
    // covered.
    EXPECT_TRUE(sprayedInk.contains(solidInk.adjusted(2, 2, -2, -2)));
    EXPECT_GT(sprayedInk.width(), solidInk.width());
    EXPECT_GT(countOf(sprayed.copy(solidInk), near(white)), 0) << "holes inside the glyphs";
}

TEST(GlyphAngle, TurnsTheTextCounterClockwise)
{
    struct Case {
        int angle;
        bool upright; // taller than wide
    };
    // The row of letters is wide, so a quarter turn either way makes it tall. 450 is a full turn
    // plus 90 and must act like 90.
    for (const Case c :
         {Case{0, false}, Case{90, true}, Case{180, false}, Case{-90, true}, Case{450, true}}) {
        SCOPED_TRACE(c.angle);
        TEffectTextStyle style = plainStyle();
        style.glyphs.angle = c.angle;
        // The square image leaves the same room for the text lying down and standing up.
        const QRect ink = inkOf(draw(QStringLiteral("IIIIIIII"), style, {240, 240}));
        EXPECT_EQ(ink.height() > ink.width(), c.upright);
    }
    // Counter-clockwise: the first letter of a line turned by 90 degrees is at the bottom.
    TEffectTextStyle style = plainStyle();
    style.glyphs.angle = 90;
    const QImage turned = draw(QStringLiteral("L..."), style, {240, 240});
    const QRect ink = inkOf(turned);
    // The L has more ink than the three dots, so the half that holds it wins. The first box is the
    // lower half and the second the upper; with an odd height they share the middle row.
    EXPECT_GT(countOf(turned.copy(ink.adjusted(0, ink.height() / 2, 0, 0)), near(black)),
              countOf(turned.copy(ink.adjusted(0, 0, 0, -ink.height() / 2)), near(black)));
}

// An 8 x 8 picture, red on the left half and green on the right.
QImage halves()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(green);
    // The temporary painter ends with this statement, so it is finished with the picture before
    // the picture is returned.
    QPainter(&picture).fillRect(0, 0, 4, 8, QColor(red));
    return picture;
}

TEST(GlyphTexture, FillsTheGlyphsAsItsModeSays)
{
    struct Case {
        TPictureFit fit;
        // Zero means that the place is not checked. Real colours from qRgb carry full alpha, so
        // even black is not zero.
        QRgb leftEdge, rightEdge, middle;
    };
    // The ink box is far wider than the picture: tiled copies and the single
    // centred or top-left copy show where they lie; stretched spans the box.
    for (const Case c :
         {Case{TPictureFit::Tiled, red, 0, 0}, Case{TPictureFit::Stretched, red, green, 0},
          Case{TPictureFit::Center, black, black, 0},
          Case{TPictureFit::Normal, red, black, black}}) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        TEffectTextStyle style = plainStyle();
        style.glyphs.texture = {true, c.fit, halves()};
        const QImage image = draw(block, style);
        const QRect ink = inkOf(image);
        // Two rows below the top lies inside a copy placed at the top left, yet above one centred
        // in the taller ink box.
        const int y = ink.top() + 2;
        EXPECT_EQ(image.pixel(ink.left(), y), c.leftEdge);
        if (c.rightEdge) {
            EXPECT_EQ(image.pixel(ink.right(), y), c.rightEdge);
        }
        if (c.middle) {
            EXPECT_EQ(image.pixel(ink.center().x(), y), c.middle);
        }
        const int redPixels = countOf(image, near(red));
        EXPECT_GT(redPixels, 0);
        EXPECT_GT(countOf(image, near(green)), 0);
        // One copy of the picture has 32 red pixels.
        const bool oneCopy = c.fit == TPictureFit::Center || c.fit == TPictureFit::Normal;
        // More than 32 red pixels can come only from repeated or enlarged copies.
        EXPECT_EQ(redPixels <= 32, oneCopy) << redPixels;
    }
}

TEST(TextBackdrop, ShowsColourAndPictureUnlessTransparent)
{
    struct Case {
        bool transparent;
        TPictureFit fit;
        QRgb topLeft, middle, bottomRight;
    };
    const QRgb clear = qRgba(0, 0, 0, 0);
    const QRgb yellow = qRgb(255, 255, 0);
    // The picture is 8 x 8 in a 40 x 40 image.
    for (const Case c : {Case{true, TPictureFit::Tiled, clear, clear, clear},
                         Case{false, TPictureFit::Tiled, red, red, green},
                         Case{false, TPictureFit::Stretched, red, red, green},
                         Case{false, TPictureFit::Center, yellow, red, yellow},
                         Case{false, TPictureFit::Normal, red, yellow, yellow}}) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        TEffectTextStyle style = plainStyle();
        style.backdrop = {c.transparent, Qt::yellow, halves(), c.fit};
        // An empty text leaves nothing but the backdrop to look at.
        const QImage image = draw(QString(), style, {40, 40});
        EXPECT_EQ(image.pixel(0, 0), c.topLeft);
        EXPECT_EQ(image.pixel(17, 20), c.middle);
        EXPECT_EQ(image.pixel(39, 39), c.bottomRight);
    }
}

TEST(TextPlacement, AlignsTheBlockInsideTheBorder)
{
    const int border = 10;
    for (const Qt::Alignment horizontal : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight})
        for (const Qt::Alignment vertical : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
            SCOPED_TRACE(testing::Message() << (horizontal | vertical).toInt());
            TEffectTextStyle style = plainStyle();
            style.placement.alignment = horizontal | vertical;
            style.placement.border = border;
            const QSize size(240, 120);
            const QRect ink = inkOf(draw(block, style, size));
            const int leftGap = ink.left() - border;
            // Gaps are counted from the inner edge of the border. With a width of 240 and a border
            // of 10 the last usable column is 229, so ink ending there has a gap of 0.
            const int rightGap = size.width() - border - 1 - ink.right();
            const int topGap = ink.top() - border;
            const int bottomGap = size.height() - border - 1 - ink.bottom();
            // No side of the ink may enter the border, whichever alignment is chosen.
            EXPECT_GE(std::min({leftGap, rightGap, topGap, bottomGap}), 0);
            // Side bearings keep small gaps at the near edges; the block glyph fills
            // its line from top to bottom.
            const int across = horizontal == Qt::AlignLeft    ? leftGap
                               : horizontal == Qt::AlignRight ? rightGap
                                                              : std::abs(leftGap - rightGap);
            EXPECT_LT(across, 8);
            const int upright = vertical == Qt::AlignTop      ? topGap
                                : vertical == Qt::AlignBottom ? bottomGap
                                                              : std::abs(topGap - bottomGap);
            EXPECT_LT(upright, 3);
        }
}

TEST(TextPlacement, RowPitchAddsSpaceBetweenLines)
{
    const QString twoLines = QStringLiteral("\u2588\n\u2588");
    TEffectTextStyle style = plainStyle();
    const int closeHeight = inkOf(draw(twoLines, style, {100, 200})).height();
    style.placement.rowPitch = 15;
    // Two lines have one space between them, so the pitch is added once.
    EXPECT_EQ(inkOf(draw(twoLines, style, {100, 200})).height(), closeHeight + 15);
    style.placement.rowPitch = -1000000; // lines never step backwards
    EXPECT_GT(inkOf(draw(twoLines, style, {100, 200})).height(), 0);
}

TEST(TextPlacement, WordWrapBreaksLongLinesAtTheWidth)
{
    const QString words = QStringLiteral("one two three four five six");
    TEffectTextStyle style = plainStyle();
    const QSize narrow(120, 400);
    // Without wrapping the words stay on one line that runs past the narrow image and is cut off
    // there.
    const QRect single = inkOf(draw(words, style, narrow));
    style.placement.wordWrap = true;
    const QRect wrapped = inkOf(draw(words, style, narrow));
    EXPECT_LT(single.height(), 50);
    EXPECT_GT(wrapped.height(), 3 * single.height());
    EXPECT_LT(wrapped.right(), narrow.width());
    // The size calculation has to wrap as the drawing does; without a width given, it measures a
    // single line.
    EXPECT_GT(TEffectTextRenderer::fittingSize(words, style, 120).height(),
              TEffectTextRenderer::fittingSize(words, style).height() * 3);
}

TEST(EffectTextRenderer, DrawsAgainWhenAnythingChanges)
{
    TEffectTextRenderer renderer;
    TEffectTextStyle style = plainStyle();
    const QImage first = renderer.render(block, style, {100, 60});
    // An equal cache key means that the same image came back and nothing was drawn again.
    EXPECT_EQ(renderer.render(block, style, {100, 60}).cacheKey(), first.cacheKey());
    style.glyphs.colour = Qt::red;
    // The centre lies inside the bar, so it shows the new glyph colour, and then the white
    // backdrop once the text is empty. A changed size must also lead to a new drawing.
    EXPECT_EQ(renderer.render(block, style, {100, 60}).pixel(first.rect().center()),
              qRgb(255, 0, 0));
    EXPECT_EQ(renderer.render(QString(), style, {100, 60}).pixel(first.rect().center()), white);
    EXPECT_EQ(renderer.render(QString(), style, {50, 30}).size(), QSize(50, 30));
}

TEST(EffectTextRenderer, DrawsSomethingSensibleForAbsurdSettings)
{
    TEffectTextStyle absurd = plainStyle();
    // The values are assigned by position, so reordering the fields of these structures changes
    // which setting gets which extreme. Enum values outside their range and null pictures are
    // included.
    absurd.glyphs = {Qt::red,
                     10000,
                     -50,
                     INT_MIN,
                     -7,
                     1000000,
                     true,
                     true,
                     true,
                     {true, 1000000, -10000, Qt::blue, INT_MAX, INT_MIN},
                     {true, static_cast<TGlyphGradient>(99), Qt::red, Qt::blue},
                     {true, static_cast<TPictureFit>(-3), QImage()}};
    absurd.backdrop = {false, Qt::white, QImage(), static_cast<TPictureFit>(42)};
    absurd.placement = {Qt::AlignCenter, -20, INT_MIN / 2, true};
    // An image with no width or no height must come back null rather than fail, while any other
    // size must be kept exactly.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(300, 0), QSize(300, 100)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        TEffectTextRenderer renderer;
        const QImage& image = renderer.render(block, absurd, size);
        EXPECT_EQ(image.isNull(), size.isEmpty());
        if (!image.isNull()) {
            EXPECT_EQ(image.size(), size);
        }
        // A column is given just its width, and has to keep it even at 0.
        EXPECT_EQ(renderer.renderColumn(block, absurd, size.width()).width(), size.width());
    }
    TEffectTextStyle hugeBorder = plainStyle();
    // The border is far larger than the image, yet some of the text must still be visible.
    hugeBorder.placement.border = 1000000;
    EXPECT_FALSE(inkOf(draw(block, hugeBorder, {200, 80})).isEmpty());
}

} // namespace
