#include "page_background.h"

#include <QBrush>
#include <QColor>
#include <QPainter>

namespace {

// One textured fill rather than a draw per tile (a small tile on a large
// page is hundreds of draws), with the tile in the page's own pixel format
// so that the fill copies pixels instead of converting each one.
void tilePicture(QPainter& painter, const QImage& picture, QSize size)
{
    const QImage tile = picture.convertToFormat(picture.hasAlphaChannel()
                                                    ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    painter.fillRect(QRect(QPoint(0, 0), size), QBrush(tile));
}

void paintPicture(QPainter& painter, const QImage& picture, const QString& style, QSize size)
{
    if (picture.isNull())
        return;
    if (style == QLatin1String("Normal"))
        painter.drawImage(0, 0, picture);
    else if (style == QLatin1String("Center"))
        painter.drawImage((size.width() - picture.width()) / 2,
                          (size.height() - picture.height()) / 2, picture);
    else if (style == QLatin1String("Stretch"))
        painter.drawImage(QRect(QPoint(0, 0), size), picture);
    else if (style == QLatin1String("Tile"))
        tilePicture(painter, picture, size);
}

} // namespace

TBackgroundSettings backgroundSettingsOf(const A_CForm& page, const QImage& picture)
{
    return {page.BackColor, page.GradualColor, page.GradualStyle, page.BackImageStyle, picture};
}

QImage paintPageBackground(QSize clientSize, const TBackgroundSettings& settings)
{
    if (clientSize.isEmpty())
        return {};
    const QColor backColor = toQColor(settings.BackColor).toRgb();
    QImage image(clientSize, QImage::Format_RGB32);
    image.fill(backColor);
    QPainter painter(&image);
    if (const int code = gradientCode(settings.GradualStyle); code != 0)
        paintGradient(painter, QRect(QPoint(0, 0), clientSize), backColor,
                      toQColor(settings.GradualColor), code);
    paintPicture(painter, settings.picture, settings.BackImageStyle, clientSize);
    return image;
}
