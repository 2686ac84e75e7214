/*
 * Draws a caption through the effect text renderer and, with AutoSize, sizes the widget to it.
 * Painting and measuring both take their style from captionStyle(), so the fitted size belongs to
 * the text as drawn.
 */
#include "anti_aliased_label.h"

#include "control_look.h"
#include "platform/platform_limits.h"
#include "text_look_style.h"

#include <QPainter>

TAntiAliasedLabel::TAntiAliasedLabel(QWidget* parent)
    : QWidget(parent)
{
    setFont(Font.toQFont());
}

void TAntiAliasedLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    fitToCaption();
    // Needed even after fitting: when the size stays the same, no resize brings a repaint.
    update();
}

void TAntiAliasedLabel::Loaded()
{
    setFont(Font.toQFont());
    // Only opens the way for fitting; the size read from the file stays until the next
    // setCaption() or fitToCaption().
    m_fitsCaption = true;
    update();
}

void TAntiAliasedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, restingLook());
}

TEffectTextStyle TAntiAliasedLabel::captionStyle(const TTextPaint& paint, const TFont& font) const
{
    TEffectTextStyle style = effectTextStyle(font, paint, Effect.Quality, Effect.Transparent);
    style.placement.alignment =
        horizontalAlignment(Effect.Alignment) | verticalLayout(Effect.Layout);
    style.placement.border = clampedCoordinate(Border);
    return style;
}

const QImage& TAntiAliasedLabel::restingLook()
{
    return m_renderer.render(m_caption, captionStyle(Effect, Font), size());
}

void TAntiAliasedLabel::fitToCaption()
{
    if (AutoSize && m_fitsCaption)
        resize(
            clampedSize(TEffectTextRenderer::fittingSize(m_caption, captionStyle(Effect, Font))));
}
