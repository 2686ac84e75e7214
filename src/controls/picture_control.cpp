#include "picture_control.h"

#include <QPainter>

namespace {

// The picture scaled into the area with its aspect ratio kept, as large as
// fits.
QSize fittedSize(QSize picture, QSize area)
{
    return picture.scaled(area, Qt::KeepAspectRatio);
}

// A bitmap drawn transparently lets the colour of its bottom-left pixel
// through wherever that colour occurs.
QImage withKeyColourCleared(const QImage& image)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return keyed;
}

} // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::Loaded()
{
    update();
}

void TImage::setPicture(const TPicture& picture)
{
    Picture = picture;
    fitToPicture();
}

void TImage::fitToPicture()
{
    if (AutoSize && !Picture.isEmpty())
        resize(Picture.image().size());
    update();
}

QRect TImage::pictureArea() const
{
    const QSize natural = Picture.image().size();
    const bool tooLarge = natural.width() > width() || natural.height() > height();
    QSize drawn = natural;
    if (Stretch || (Proportional && tooLarge))
        drawn = Proportional && !natural.isEmpty() ? fittedSize(natural, size()) : size();
    QRect area(QPoint(0, 0), drawn);
    if (Center)
        area.moveTopLeft(QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2));
    return area;
}

QImage TImage::drawnImage() const
{
    const bool keyed = Transparent && Picture.className() == QLatin1String("TBitmap") &&
                       !Picture.isPlaceholder() && !Picture.image().isNull();
    return keyed ? withKeyColourCleared(Picture.image()) : Picture.image();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (Picture.isEmpty() || Picture.image().isNull())
        return;
    QPainter painter(this);
    painter.drawImage(pictureArea(), drawnImage());
}
