/*
 * Paints a stored image from its top left corner and signals a click when a left press and its
 * release both land in it.
 */
#include "page_canvas.h"

#include <QMouseEvent>
#include <QPainter>

TPageCanvas::TPageCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageDesign"));
    // Qt does not clear the area before painting, so the image has to cover it all.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageCanvas::setImage(QImage image)
{
    m_image = std::move(image);
    update();
}

void TPageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void TPageCanvas::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TPageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
