#include "balloon_painter.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

void paintShadow(QImage& canvas, THintDirection direction, TColor colour)
{
    const QRgb dot = toQColor(colour).rgb();
    const QSize size = canvas.size();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (isBalloonShadowPixel(size, direction, {x, y}))
                canvas.setPixel(x, y, dot);
        }
    }
}

// Filling the tail in the body colour, its base included, opens the body's
// outline where the tail joins it; only the two free sides get the border.
void paintTail(QPainter& painter, QSize size, THintDirection direction, const TBalloonLook& look)
{
    const TTriangle tail = balloonTail(size, direction);
    const QColor fill = toQColor(look.color);
    painter.setPen(QPen(fill, 0));
    painter.setBrush(fill);
    painter.drawPolygon(tail.data(), int(tail.size()));
    painter.setPen(QPen(toQColor(look.borderColor), 0));
    painter.drawLine(tail[0], tail[2]);
    painter.drawLine(tail[1], tail[2]);
}

} // namespace

QSize hintTextSize(const QString& text, const TFont& font, int maxWidth)
{
    const QFontMetrics metrics(font.toQFont());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, maxWidth, 0), textFlags, text);
    return bounds.size() + QSize(6, 2);
}

void paintBalloon(QImage& canvas, THintDirection direction, const TBalloonLook& look,
                  const QString& text)
{
    const QSize size = canvas.size();
    paintShadow(canvas, direction, look.shadowColor);

    QPainter painter(&canvas);
    const QRect body = balloonBody(size, direction);
    painter.setPen(QPen(toQColor(look.borderColor), 0));
    painter.setBrush(toQColor(look.color));
    // An aliased outline covers one pixel more than the rectangle it is given.
    painter.drawRoundedRect(body.adjusted(0, 0, -1, -1), 4.5, 4.5);
    paintTail(painter, size, direction, look);

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(look.font.toQFont());
    painter.setPen(toQColor(look.font.Color));
    painter.drawText(balloonTextRect(size, direction), textFlags, text);
}
