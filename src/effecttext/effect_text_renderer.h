#pragma once

#include "effect_text_style.h"

#include <QImage>
#include <QString>

#include <optional>

// Draws a text with its glyph effects (quality, blur, spray, outline,
// mirrors, angle, fill, grain, alpha and shadow) over its backdrop. The
// renderer keeps the last image it made and gives it again while the text,
// the style and the size stay the same, so a control can hold one renderer
// and ask it on every paint.
class TEffectTextRenderer {
public:
    // The text in an ARGB32 premultiplied image of `size`, placed as the
    // style's placement says. The shadow, blur and spray get room inside the
    // border so that they are not cut off where the text fits. An empty size
    // gives a null image.
    const QImage& render(const QString& text, const TEffectTextStyle& style, QSize size);

    // The text in an image `width` wide and as tall as fittingSize() says;
    // kept like render()'s image.
    const QImage& renderColumn(const QString& text, const TEffectTextStyle& style, int width);

    // The size the text needs with its border and effects: as wide as its
    // longest line when `width` is 0 or less, else `width` wide with the lines
    // wrapped there when the style wraps lines.
    static QSize fittingSize(const QString& text, const TEffectTextStyle& style, int width = 0);

private:
    // What the kept image was made for; a column request keeps its height
    // open.
    struct TRequest {
        QString text;
        TEffectTextStyle style;
        QSize size;
        bool column = false;

        friend bool operator==(const TRequest&, const TRequest&) = default;
    };

    const QImage& kept(TRequest request);

    std::optional<TRequest> m_request;
    QImage m_image;
};
