/*
 * Builds the opaque paint layer for the glyphs: a base colour, then a texture or a gradient over
 * it, then grain. The glyph shapes play no part beyond their bounding box, so the caller has to
 * cut the layer out with a mask.
 */
#include "glyph_fill.h"

#include "picture_fit.h"
#include "pixel_noise.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr quint32 grainSeed = 0x5eed;

// Runs the gradient's axis through the middle of the box.
QLinearGradient gradientAcross(const QRectF& box, const TEffectGradient& gradient)
{
    const qreal middleX = box.center().x();
    const qreal middleY = box.center().y();
    QLinearGradient result;
    switch (gradient.direction) {
    case TGlyphGradient::LeftToRight:
    case TGlyphGradient::CenterToLR:
        result = QLinearGradient(box.left(), middleY, box.right(), middleY);
        break;
    case TGlyphGradient::RightToLeft:
        result = QLinearGradient(box.right(), middleY, box.left(), middleY);
        break;
    case TGlyphGradient::TopToBottom:
    case TGlyphGradient::CenterToTB:
        result = QLinearGradient(middleX, box.top(), middleX, box.bottom());
        break;
    case TGlyphGradient::BottomToTop:
        result = QLinearGradient(middleX, box.bottom(), middleX, box.top());
        break;
    }
    const bool fromCentre = gradient.direction == TGlyphGradient::CenterToLR ||
                            gradient.direction == TGlyphGradient::CenterToTB;
    // Three stops mirror the colours: start sits at 0.5 and end at both 0 and 1, so the axis can
    // be shared with the one-way directions.
    if (fromCentre) {
        result.setColorAt(0, gradient.end);
        result.setColorAt(0.5, gradient.start);
        result.setColorAt(1, gradient.end);
    } else {
        result.setColorAt(0, gradient.start);
        result.setColorAt(1, gradient.end);
    }
    return result;
}

} // namespace

QImage glyphFill(QSize size, const QRectF& glyphBox, const TGlyphEffects& effects)
{
    QImage fill(size, QImage::Format_ARGB32_Premultiplied);
    if (fill.isNull())
        return fill;
    QColor colour = effects.colour;
    // Opacity is left to the caller, so the colour's own alpha is dropped.
    colour.setAlpha(255);
    fill.fill(colour);
    QPainter painter(&fill);
    const bool textured = effects.texture.enabled && !effects.texture.picture.isNull();
    if (textured) {
        drawPictureFitted(painter, glyphBox.toAlignedRect(), effects.texture.picture,
                          effects.texture.fit);
    } else if (effects.gradient.enabled) {
        // Fills the whole image; beyond the box Qt's default pad spread continues the end stops.
        painter.fillRect(fill.rect(), gradientAcross(glyphBox, effects.gradient));
    }
    // Painting must finish before addGrain changes the image.
    painter.end();
    addGrain(fill, effects.noise, grainSeed);
    return fill;
}
