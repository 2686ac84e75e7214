/*
 * Paints the icon from shapes whose measures are all fractions of the size, so one drawing serves
 * every resolution. The disc goes first and the quill over it. designerIcon() renders the drawing
 * afresh for each size it offers instead of scaling one picture.
 */
#include "designer_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

void paintDisc(QPainter& painter, double size)
{
    const QPointF centre(size / 2, size / 2);
    // With half the pen's width the rim reaches 0.47 + 1/64, about 0.486 of the size, so it stays
    // inside the image.
    const double radius = size * 0.47;
    // The focal point lies up and left of the centre, which puts the highlight there.
    QRadialGradient sheen(centre, radius, QPointF(size * 0.3, size * 0.25));
    sheen.setColorAt(0.0, QColor(255, 255, 255));
    sheen.setColorAt(0.55, QColor(176, 196, 222));
    sheen.setColorAt(1.0, QColor(70, 110, 170));
    painter.setPen(QPen(QColor(40, 60, 110), size / 32.0));
    painter.setBrush(sheen);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(235, 240, 250));
    painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
    // Without a brush the innermost ring is only an outline and the hub's colour shows through.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.12, radius * 0.12);
}

void paintQuill(QPainter& painter, double size)
{
    QPainterPath feather;
    feather.moveTo(size * 0.22, size * 0.86);
    feather.cubicTo(size * 0.45, size * 0.55, size * 0.70, size * 0.20, size * 0.95, size * 0.05);
    feather.cubicTo(size * 0.80, size * 0.35, size * 0.62, size * 0.60, size * 0.22, size * 0.86);
    painter.setPen(QPen(QColor(20, 30, 90), size / 40.0));
    painter.setBrush(QColor(30, 60, 200));
    painter.drawPath(feather);
    // The shaft's pen is twice as thick as the feather's outline: 1.6 against 0.8 pixels at size
    // 32.
    painter.setPen(QPen(QColor(20, 30, 90), size / 20.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size * 0.22, size * 0.86), QPointF(size * 0.12, size * 0.97));
}

} // namespace

QImage designerIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDisc(painter, size);
    paintQuill(painter, size);
    return image;
}

QIcon designerIcon()
{
    // QPixmap needs a running QGuiApplication, unlike the QImage function above.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(designerIconImage(size)));
    return icon;
}
