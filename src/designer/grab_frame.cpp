/*
 * Paints one grab square and passes its left-button mouse events to the controller. Press and move
 * are given in the parent's coordinates, so positions stay comparable even if the square itself is
 * moved between two events; release carries no position.
 */
#include "grab_frame.h"

#include "grab_controller.h"

#include <QMouseEvent>
#include <QPainter>

TSizer::TSizer(TResizer& controller, int index, QWidget& parent)
    : QWidget(&parent)
    , m_controller(controller)
    , m_index(index)
{
    setObjectName(QStringLiteral("Sizer%1").arg(index));
    setFocusPolicy(Qt::NoFocus);
    setCursor(grabCursor(index));
    resize(grabSize, grabSize);
}

void TSizer::setColour(TColor colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void TSizer::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), toQColor(m_colour));
}

void TSizer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_controller.grabMousePress(*this, mapToParent(event->position().toPoint()));
}

void TSizer::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no single button, so the set of held buttons is tested here.
    if (event->buttons() & Qt::LeftButton)
        m_controller.grabMouseMove(*this, mapToParent(event->position().toPoint()));
}

void TSizer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_controller.grabMouseRelease(*this);
}
