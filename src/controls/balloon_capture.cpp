/*
 * Produces the image behind a balloon, always at the size of the requested area.
 * captureUnderBalloon tries grabScreenArea first where the platform allows it, and a null image
 * from there means the grab was unusable. Control then passes to renderFormArea, with the form
 * that formUnder finds.
 */
#include "balloon_capture.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

// The offscreen and minimal platforms answer a screen grab with pixels no
// window ever painted.
bool platformGrabsScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QImage grabScreenArea(const QRect& area)
{
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // grabWindow counts from the screen's own corner: global x 2000 on a screen starting at 1920
    // becomes 80.
    const QPoint origin = area.topLeft() - screen->geometry().topLeft();
    const QPixmap shot = screen->grabWindow(0, origin.x(), origin.y(), area.width(), area.height());
    // On a scaled display the grab comes in device pixels, 400 x 100 for a 200 x 50 area at scale
    // 2; the null image sends the caller to the fallback.
    if (shot.size() != area.size())
        return {};
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QWidget* formUnder(QWidget* control)
{
    QWidget* widget = control;
    for (int level = 0; widget && level <= 4; ++level) {
        if (widget->isWindow())
            return widget;
        widget = widget->parentWidget();
    }
    return QApplication::activeWindow();
}

QImage renderFormArea(const QRect& area, QWidget* form)
{
    QImage image(area.size(), QImage::Format_RGB32);
    if (!form) {
        image.fill(QApplication::palette().color(QPalette::Window));
        return image;
    }
    image.fill(form->palette().color(QPalette::Window));
    const QRect local(form->mapFromGlobal(area.topLeft()), area.size());
    const QRect source = local.intersected(form->rect());
    if (source.isEmpty())
        return image;
    QPainter painter(&image);
    // With the form at (100, 100) and the area at (90, 95), local starts at (-10, -5) and source
    // at (0, 0), so the form is drawn at offset (10, 5).
    form->render(&painter, source.topLeft() - local.topLeft(), QRegion(source),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage captureUnderBalloon(const QRect& area, QWidget* control)
{
    if (platformGrabsScreen()) {
        QImage shot = grabScreenArea(area);
        if (!shot.isNull())
            return shot;
    }
    return renderFormArea(area, formUnder(control));
}
