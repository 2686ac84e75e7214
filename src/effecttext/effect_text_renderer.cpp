/*
 * Draws text with its effects into an image: backdrop first, then the shadow, then the filled
 * glyphs. The effects' reach in pixels is worked out before the layout, because it narrows the
 * area in which the text is wrapped and aligned. The placed outlines become one coverage mask,
 * which is blurred and sprayed and then cuts out both the shadow's colour and the glyphs' fill.
 * Measuring goes through the same reach, layout and transform as drawing, so a column's height
 * suits what is painted in it. The last image is kept with its request and reused while the
 * request stays equal.
 */
#include "effect_text_renderer.h"

#include "box_blur.h"
#include "glyph_fill.h"
#include "glyph_mask.h"
#include "picture_fit.h"
#include "pixel_noise.h"
#include "platform/platform_limits.h"
#include "text_block_layout.h"

#include <QFontInfo>
#include <QMargins>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// One seed for every render, so that drawing the same text again asks sprayMask for the same
// pattern.
constexpr quint32 spraySeed = 0x5bad;
// Lines below this are left out of a column rather than making an image too
// large to hold.
constexpr int tallestColumn = 32000;
// Shadows further away than this are off any control anyway.
constexpr int farthestShadow = 2000;

// Pixels that a percentage of the font's size stands for; any percentage
// above 0 gives at least one pixel.
int percentOfSize(int percent, int pixelSize)
{
    const int clamped = std::clamp(percent, 0, 100);
    if (clamped == 0)
        return 0;
    // Adding 50 rounds to the nearest pixel: 10 percent of 48 gives 530 / 100 = 5, while 1 percent
    // of 24 gives 0 and is raised to 1.
    return std::max(1, (clamped * pixelSize + 50) / 100);
}

// A measured length as whole pixels, no more than any surface may have.
int wholePixels(qreal length)
{
    // Rounded up so that no part of the text is cut, and clamped before the cast because a value
    // outside int's range must not be converted.
    return static_cast<int>(std::clamp<qreal>(std::ceil(length), 0, MaxExtent));
}

// Effects of fonts larger than this reach no further than this font's.
constexpr int largestEffectFont = 4000;

int fontPixelSize(const QFont& font)
{
    // QFontInfo gives pixels for fonts set in points too, where QFont::pixelSize() is -1.
    return std::clamp(QFontInfo(font).pixelSize(), 1, largestEffectFont);
}

// The effects' sizes in pixels and the room they take round the glyphs.
struct TEffectReach {
    int blur = 0;
    int spray = 0;
    int shadowBlur = 0;
    QPoint shadowOffset;
    qreal strokeWidth = 0;
    QMargins room;
};

// A box blur of radius r visibly spreads about 2r pixels.
constexpr int blurSpread = 2;

TEffectReach reachOf(const TEffectTextStyle& style)
{
    const TGlyphEffects& effects = style.glyphs;
    const int size = fontPixelSize(style.font);
    TEffectReach reach;
    reach.blur = percentOfSize(effects.blur, size);
    reach.spray = (percentOfSize(effects.spray, size) + 1) / 2;
    if (effects.outline)
        reach.strokeWidth = std::max(1.0, size / 16.0);
    // The stroke is centred on the outline, so only half of it lies outside. With a blur of 5, a
    // spray of 3 and a stroke of 3 the spread is 10 + 3 + 2 = 15.
    const int glyphSpread =
        blurSpread * reach.blur + reach.spray + static_cast<int>(std::ceil(reach.strokeWidth / 2));
    reach.room = QMargins(glyphSpread, glyphSpread, glyphSpread, glyphSpread);
    if (effects.shadow.enabled) {
        reach.shadowBlur = percentOfSize(effects.shadow.blur, size);
        reach.shadowOffset =
            QPoint(std::clamp(effects.shadow.offsetX, -farthestShadow, farthestShadow),
                   std::clamp(effects.shadow.offsetY, -farthestShadow, farthestShadow));
        // The shadow is made from the mask after its blur and spray, so its own blur adds to the
        // glyphs' spread.
        const int shadowSpread = glyphSpread + blurSpread * reach.shadowBlur;
        const QPoint offset = reach.shadowOffset;
        // The offset moves room from one side to the other, but no side falls below what the
        // glyphs need. Spreads of 15 and 19 with an x offset of 4 give 15 on the left and 23 on
        // the right.
        reach.room = QMargins(std::max(glyphSpread, shadowSpread - offset.x()),
                              std::max(glyphSpread, shadowSpread - offset.y()),
                              std::max(glyphSpread, shadowSpread + offset.x()),
                              std::max(glyphSpread, shadowSpread + offset.y()));
    }
    return reach;
}

// Mirrors, then turns the block about its middle.
QTransform shapeTransform(QSizeF blockSize, const TGlyphEffects& effects)
{
    const QPointF middle(blockSize.width() / 2, blockSize.height() / 2);
    QTransform transform;
    // QTransform puts each new step before the earlier ones, so points go through these calls from
    // the last to the first. The angle is negated because y points down: positive angles turn the
    // text counterclockwise.
    transform.translate(middle.x(), middle.y());
    transform.rotate(-(effects.angle % 360));
    transform.scale(effects.horzMirror ? -1 : 1, effects.vertMirror ? -1 : 1);
    transform.translate(-middle.x(), -middle.y());
    return transform;
}

QPointF alignedTopLeft(QSizeF box, const QRect& area, Qt::Alignment alignment)
{
    qreal x = area.left();
    if (alignment & Qt::AlignRight)
        x = area.left() + area.width() - box.width();
    else if (alignment & Qt::AlignHCenter)
        x = area.left() + (area.width() - box.width()) / 2;
    qreal y = area.top();
    if (alignment & Qt::AlignBottom)
        y = area.top() + area.height() - box.height();
    else if (alignment & Qt::AlignVCenter)
        y = area.top() + (area.height() - box.height()) / 2;
    // Whole pixels keep the position steady: a box 31 wide centred in 100 starts at 35, not 34.5.
    // A box larger than the area gets a start before it when centred or aligned right or bottom.
    return {std::round(x), std::round(y)};
}

// Scales every pixel of `layer` by the mask's coverage and by alphaPercent.
void applyMask(QImage& layer, const QImage& mask, int alphaPercent)
{
    const int alpha = std::clamp(alphaPercent, 0, 100);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const uchar* coverage = mask.constScanLine(y);
        for (int x = 0; x < layer.width(); ++x) {
            const int factor = coverage[x] * alpha; // up to 255 * 100
            const QRgb pixel = line[x];
            // All four channels shrink by the same factor, which keeps premultiplied pixels valid.
            // Coverage 128 at 50 percent gives 6400, and a channel of 255 becomes 64.
            const auto scaled = [factor](int channel) { return channel * factor / 25500; };
            line[x] = qRgba(scaled(qRed(pixel)), scaled(qGreen(pixel)), scaled(qBlue(pixel)),
                            scaled(qAlpha(pixel)));
        }
    }
}

void paintShadow(QPainter& painter, const QImage& glyphMask, const TEffectReach& reach,
                 const TEffectShadow& shadow)
{
    // Blurs a copy, since the caller still needs the sharper mask for the glyphs.
    QImage mask = glyphMask;
    boxBlurMask(mask, reach.shadowBlur);
    QImage layer(mask.size(), QImage::Format_ARGB32_Premultiplied);
    QColor colour = shadow.colour;
    // The colour's own alpha is dropped; shadow.alpha alone sets the opacity.
    colour.setAlpha(255);
    layer.fill(colour);
    applyMask(layer, mask, shadow.alpha);
    painter.drawImage(reach.shadowOffset, layer);
}

// The glyph shapes placed in the image: inside the border, with room for the
// effects where the image has it.
QPainterPath placedShapes(const QString& text, const TEffectTextStyle& style,
                          const TEffectReach& reach, const QRect& bounds)
{
    const int border = std::max(0, style.placement.border);
    QRect area = bounds.marginsRemoved(QMargins(border, border, border, border));
    if (area.isEmpty())
        area = bounds;
    // Room for the effects is given up before the border is, so a small image still shows its
    // text, with effects perhaps cut at the edges.
    QRect inner = area.marginsRemoved(reach.room);
    if (inner.isEmpty())
        inner = area;
    const int wrapWidth = style.placement.wordWrap ? std::max(1, inner.width()) : 0;
    const TTextBlock block = layoutTextBlock(text, style.font, wrapWidth, style.placement.rowPitch,
                                             style.placement.alignment);
    const QTransform shape = shapeTransform(block.size, style.glyphs);
    const QRectF box = shape.mapRect(QRectF(QPointF(), block.size));
    // Turning moves the box's corner away from the origin: a 100 by 20 block turned by 90 degrees
    // starts at (40, -40), which has to be taken off again.
    const QPointF shift =
        alignedTopLeft(box.size(), inner, style.placement.alignment) - box.topLeft();
    return (shape * QTransform::fromTranslate(shift.x(), shift.y())).map(block.outlines);
}

QImage renderText(const QString& text, const TEffectTextStyle& style, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // An empty size, or one too large to allocate, gives a null image that cannot be painted on.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBackdrop(painter, image.rect(), style.backdrop);
    const TEffectReach reach = reachOf(style);
    const QPainterPath shapes = placedShapes(text, style, reach, image.rect());
    if (shapes.isEmpty())
        return image;
    QImage mask = glyphMask(shapes, size, style.quality, reach.strokeWidth);
    boxBlurMask(mask, reach.blur);
    sprayMask(mask, reach.spray, spraySeed);
    // The shadow goes first to lie beneath the glyphs, and the glyphs' alpha does not fade it.
    if (style.glyphs.shadow.enabled)
        paintShadow(painter, mask, reach, style.glyphs.shadow);
    QImage glyphs = glyphFill(size, shapes.boundingRect(), style.glyphs);
    applyMask(glyphs, mask, style.glyphs.alpha);
    painter.drawImage(0, 0, glyphs);
    return image;
}

} // namespace

const QImage& TEffectTextRenderer::render(const QString& text, const TEffectTextStyle& style,
                                          QSize size)
{
    return kept({text, style, size, false});
}

const QImage& TEffectTextRenderer::renderColumn(const QString& text, const TEffectTextStyle& style,
                                                int width)
{
    // The flag keeps a column apart from a fixed size whose height is 0.
    return kept({text, style, QSize(width, 0), true});
}

const QImage& TEffectTextRenderer::kept(TRequest request)
{
    // The returned reference is to the one kept image, so a later call with another request
    // replaces what it shows.
    if (m_request == request)
        return m_image;
    QSize size = request.size;
    // Only the height is taken over; a column width of 0 stays 0 and yields a null image.
    if (request.column)
        size.setHeight(std::min(tallestColumn,
                                fittingSize(request.text, request.style, size.width()).height()));
    m_image = renderText(request.text, request.style, size);
    // Stored only after the image is made, as the rendering above still reads the request.
    m_request = std::move(request);
    return m_image;
}

QSize TEffectTextRenderer::fittingSize(const QString& text, const TEffectTextStyle& style,
                                       int width)
{
    const TEffectReach reach = reachOf(style);
    const int border = std::max(0, style.placement.border);
    const int spare = 2 * border;
    // The width left for the text itself: 200 with a border of 4 and room of 15 on either side
    // wraps at 162. A width of 0 or less measures the text unwrapped and returns the width it
    // needs.
    const int wrapWidth = width > 0 && style.placement.wordWrap
                              ? std::max(1, width - spare - reach.room.left() - reach.room.right())
                              : 0;
    const TTextBlock block = layoutTextBlock(text, style.font, wrapWidth, style.placement.rowPitch,
                                             style.placement.alignment);
    const QSizeF box =
        shapeTransform(block.size, style.glyphs).mapRect(QRectF(QPointF(), block.size)).size();
    const int needed = wholePixels(box.width()) + spare + reach.room.left() + reach.room.right();
    return {width > 0 ? width : needed,
            wholePixels(box.height()) + spare + reach.room.top() + reach.room.bottom()};
}
