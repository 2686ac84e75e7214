#include "new_hint_window.h"

#include "balloon_capture.h"
#include "balloon_painter.h"
#include "custom_hint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

QRect screenAreaAt(QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

TNewHint::TNewHint(TCustomhint* hintSettings)
    : THintWindow(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput)
    , settings(hintSettings)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bitmap covers every pixel: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    if (settings)
        setCanvasFont(settings->HintFont());
}

void TNewHint::ActivateHint(const QRect& hintRect, const QString& text, QPoint mouse,
                            QWidget* control)
{
    if (!settings)
        return;
    const TBalloonPlacement placement =
        placeBalloon(hintRect.size(), mouse, settings->directionFor(control), screenAreaAt(mouse));
    shownDirection = placement.direction;
    // Captured before the window shows, so that an earlier balloon is not copied.
    hide();
    setGeometry(placement.rect);
    bitmap = captureUnderBalloon(placement.rect, control);
    TBalloonLook look = settings->look();
    look.font = CanvasFont();
    paintBalloon(bitmap, placement.direction, look, text);
    show();
    update();
}

void TNewHint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, bitmap);
}
