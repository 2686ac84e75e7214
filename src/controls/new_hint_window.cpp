/*
 * Renders each balloon once into m_bitmap and afterwards only copies that image to the window.
 * ActivateHint chooses the place, captures what lies there, paints the balloon over the capture
 * and shows the window; paintEvent needs nothing but the finished bitmap.
 */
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
    // A point in a gap between monitors belongs to no screen, so the primary one stands in.
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

TNewHint::TNewHint(TCustomhint* hintSettings)
    : THintWindow(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput)
    , m_settings(hintSettings)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bitmap covers every pixel: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    if (m_settings)
        setCanvasFont(m_settings->HintFont());
}

void TNewHint::ActivateHint(const QRect& hintRect, const QString& text, QPoint mouse,
                            QWidget* control)
{
    // m_settings is a QPointer and turns null once the settings object is destroyed.
    if (!m_settings)
        return;
    // Only the size of hintRect counts; the position follows from the mouse.
    const TBalloonPlacement placement = placeBalloon(
        hintRect.size(), mouse, m_settings->directionFor(control), screenAreaAt(mouse));
    m_shownDirection = placement.direction;
    // Captured before the window shows, so that an earlier balloon is not copied.
    hide();
    setGeometry(placement.rect);
    m_bitmap = captureUnderBalloon(placement.rect, control);
    TBalloonLook look = m_settings->look();
    look.font = CanvasFont();
    paintBalloon(m_bitmap, placement.direction, look, text);
    show();
    update();
}

void TNewHint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_bitmap);
}
