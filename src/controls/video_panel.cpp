#include "video_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

TVideoPanel::TVideoPanel(QWidget* parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &TVideoPanel::showFrame);
}

void TVideoPanel::showFrame(const QVideoFrame& frame)
{
    QImage image = frame.toImage();
    if (image.isNull())
        return;
    m_frame = std::move(image);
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
