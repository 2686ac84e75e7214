/*
 * Paints the newest frame given to showFrame over the whole widget and turns a left double click
 * into a signal.
 */
#include "video_panel.h"

#include <QMouseEvent>
#include <QPainter>

TVideoPanel::TVideoPanel(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle in both branches, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void TVideoPanel::showFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void TVideoPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_frame);
}

void TVideoPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
