#include "mover.h"

#include "resizer.h"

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

void TSizer::setLook(TColor colour, bool hollow)
{
    if (colour == m_colour && hollow == m_hollow)
        return;
    m_colour = colour;
    m_hollow = hollow;
    update();
}

void TSizer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_colour));
    if (m_hollow)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
}

void TSizer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_controller.grabMousePress(*this, mapToParent(event->position().toPoint()));
}

void TSizer::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        m_controller.grabMouseMove(*this, mapToParent(event->position().toPoint()));
}

void TSizer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_controller.grabMouseRelease(*this);
}
