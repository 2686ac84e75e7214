/*
 * Draws the still look of a transition control: background colour, background picture, then the
 * shown picture. The fit flags decide the shown picture's rectangle, while the background has a
 * layout of its own. Nothing is kept between calls.
 */
#include "pic_show_layout.h"

#include "effecttext/picture_fit.h"

#include <QPainter>

void applyDisplayStyle(TPicShowFit& fit, const QString& styleName)
{
    if (styleName == QLatin1String("Normal"))
        fit = {false, false, false};
    else if (styleName == QLatin1String("Stretch"))
        fit = {false, true, false};
    else if (styleName == QLatin1String("Center"))
        fit = {false, false, true};
    else if (styleName == QLatin1String("AutoSize"))
        fit = {true, false, false};
}

QRect picturePlacement(QSize area, QSize picture, const TPicShowFit& fit)
{
    // Stretch takes the area's size, which leaves centring nothing to move. A 200 x 100 picture
    // centred in 400 x 300 lands at (100, 100); a larger one gets a negative corner and is cropped
    // on both sides. autoSize has no say here.
    QRect placed(QPoint(0, 0), fit.stretch ? area : picture);
    if (fit.center)
        placed.moveTopLeft(
            QPoint((area.width() - placed.width()) / 2, (area.height() - placed.height()) / 2));
    return placed;
}

QImage renderScene(QSize size, const TPicShowScene& scene, const QImage& picture)
{
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill has to come before the drawing.
    result.fill(scene.backColor);
    QPainter painter(&result);
    const QRect whole(QPoint(0, 0), size);
    switch (scene.backLayout) {
    case TPicShowBackground::None:
        break;
    case TPicShowBackground::Tiled:
        drawPictureFitted(painter, whole, scene.backImage, TPictureFit::Tiled);
        break;
    case TPicShowBackground::Stretched:
        drawPictureFitted(painter, whole, scene.backImage, TPictureFit::Stretched);
        break;
    case TPicShowBackground::Centered:
        drawPictureFitted(painter, whole, scene.backImage, TPictureFit::Center);
        break;
    }
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picturePlacement(size, picture.size(), scene.fit), picture);
    }
    return result;
}
