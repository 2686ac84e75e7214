/*
 * Works out where the picture goes anew on every paint, so a changed size or setting needs only a
 * repaint. setPicture and Loaded differ in one point: only the former may resize the widget.
 */
#include "picture_control.h"

#include "bitmap_transparency.h"

#include <QPainter>

namespace {

// The picture scaled into the area with its aspect ratio kept, as large as
// fits.
QSize fittedSize(QSize picture, QSize area)
{
    return picture.scaled(area, Qt::KeepAspectRatio);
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
    // Proportional alone only shrinks: 200x100 in a 100x100 control becomes 100x50, while 50x25
    // stays. With Stretch it also enlarges; Stretch alone distorts.
    if (Stretch || (Proportional && tooLarge))
        drawn = Proportional && !natural.isEmpty() ? fittedSize(natural, size()) : size();
    QRect area(QPoint(0, 0), drawn);
    // An undistorted picture larger than the control gets negative offsets and is cropped evenly.
    if (Center)
        area.moveTopLeft(QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2));
    return area;
}

QImage TImage::drawnImage() const
{
    return Transparent ? transparentImage(Picture) : Picture.image();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (Picture.isEmpty() || Picture.image().isNull())
        return;
    QPainter painter(this);
    painter.drawImage(pictureArea(), drawnImage());
}
