#include "object_template_picture.h"

#include "controls/picture_control.h"
#include "object_template_library.h"
#include "objects/object_kinds.h"
#include "platform/colour.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

QSize fittedSize(QSize size)
{
    const int width = templatePictureSize.width();
    const int height = templatePictureSize.height();
    if (size.width() <= width && size.height() <= height)
        return size;
    const double across = double(size.width()) / width;
    const double down = double(size.height()) / height;
    if (across > down)
        return {width, int(std::lround(size.height() / across))};
    return {int(std::lround(size.width() / down)), height};
}

} // namespace

QImage fitTemplatePicture(const QImage& painting)
{
    QImage picture(templatePictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (painting.isNull())
        return picture;
    const QSize size = fittedSize(painting.size()).expandedTo({1, 1});
    const QPoint at(int(std::lround((templatePictureSize.width() - size.width()) / 2.0)),
                    int(std::lround((templatePictureSize.height() - size.height()) / 2.0)));
    // Averaged over the area each pixel covers: thin lines of a large object
    // (a bevel's edge) fade rather than drop out.
    QPainter(&picture).drawImage(
        at, painting.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

namespace {

QImage painted(QWidget& object)
{
    // The page paints its back image itself, whatever size the holder has:
    // the picture is what it shows.
    const auto* holder = qobject_cast<const TImage*>(&object);
    if (holder && kindOf(object) == kindPicture)
        return holder->Picture.image();
    QImage painting(object.size().expandedTo({1, 1}), QImage::Format_RGB32);
    painting.fill(Qt::white);
    // Its own background only where the object paints one: a transparent
    // object shows the white it stands on.
    object.render(&painting, QPoint(), QRegion(), QWidget::DrawChildren);
    return painting;
}

} // namespace

QImage objectTemplatePicture(QWidget& object)
{
    QImage picture = fitTemplatePicture(painted(object));
    QPainter painter(&picture);
    painter.setPen(toQColor(clBtnFace));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}
