/*
 * Draws pictures and backdrops into a rectangle, keeping the clip, brush origin and smoothing hint
 * inside a painter save and restore.
 */
#include "picture_fit.h"

#include <QPainter>

void drawPictureFitted(QPainter& painter, const QRect& area, const QImage& picture, TPictureFit fit)
{
    if (picture.isNull() || area.isEmpty())
        return;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    switch (fit) {
    case TPictureFit::Tiled:
        // Tiles are laid from the brush origin, so this makes the first one start at the area's
        // corner wherever the area lies.
        painter.setBrushOrigin(area.topLeft());
        painter.fillRect(area, QBrush(picture));
        break;
    case TPictureFit::Stretched:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, picture);
        break;
    case TPictureFit::Center: {
        QRect placed(QPoint(), picture.size());
        placed.moveCenter(area.center());
        painter.drawImage(placed.topLeft(), picture);
        break;
    }
    case TPictureFit::Normal:
        painter.drawImage(area.topLeft(), picture);
        break;
    }
    painter.restore();
}

void paintBackdrop(QPainter& painter, const QRect& area, const TTextBackdrop& backdrop)
{
    if (backdrop.transparent)
        return;
    // The colour goes first, so it shows around a smaller picture and through its transparent
    // pixels.
    painter.fillRect(area, backdrop.colour);
    drawPictureFitted(painter, area, backdrop.picture, backdrop.fit);
}
