/*
 * Sets the painter's font and pen before drawing and leaves both changed afterwards.
 */
#include "plain_text_painting.h"

#include <QPainter>

void drawPlainText(QPainter& painter, const QRect& area, const QString& text, const TFont& font,
                   int flags)
{
    painter.setFont(font.toQFont());
    painter.setPen(toQColor(font.Color));
    painter.drawText(area, flags, text);
}
