/*
 * Shows one picture and animates the change to the next over timer ticks. A change freezes the
 * current look and the final look as images; each tick then raises the progress and asks for a
 * repaint, which draws the frame between them. The frame is cached by progress and size, and
 * finish() ends a change by clearing the images and signalling completion.
 */
#include "pic_show.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

TPicShow::TPicShow(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_frameTimer, &QTimer::timeout, this, &TPicShow::advance);
}

void TPicShow::setScene(const TPicShowScene& scene)
{
    if (scene == m_scene)
        return;
    m_scene = scene;
    // Progress is not negative, so -1 forces the cached frame to be redrawn with the new scene.
    m_frameProgress = -1;
    if (isBusy())
        finish();
    update();
}

void TPicShow::setPicture(const QImage& picture)
{
    m_picture = picture;
}

void TPicShow::execute()
{
    if (isBusy())
        finish();
    if (!isVisible() || size().isEmpty()) {
        // Nobody would see the frames.
        m_shown = m_picture;
        finish();
        return;
    }
    // The starting look must be taken before m_shown changes, or the change would begin on the new
    // picture.
    m_from = currentFrame();
    m_shown = m_picture;
    m_to = renderScene(size(), m_scene, m_shown);
    m_running = {Style, 0.0, Reverse, QRandomGenerator::global()->generate()};
    m_progress = 0;
    m_frameProgress = -1;
    m_clock.start();
    m_frameTimer.start(std::max(Delay, 1));
    update();
}

void TPicShow::stop()
{
    if (isBusy())
        finish();
}

void TPicShow::advance()
{
    const int step = std::max(Step, 1);
    // With a Step of 4 and a Delay of 40, 400 ms on the clock give 4 * 400 / 40 = 40 percent,
    // however many ticks came through.
    if (ExactTiming)
        m_progress =
            static_cast<int>(std::min<qint64>(100, step * m_clock.elapsed() / std::max(Delay, 1)));
    else
        m_progress = std::min(100, m_progress + step);
    if (m_progress >= 100)
        finish();
    else
        update();
}

void TPicShow::finish()
{
    m_frameTimer.stop();
    m_progress = 100;
    m_from = QImage();
    m_to = QImage();
    m_frameProgress = -1;
    update();
    // Sent last, when the widget is idle again, so a slot may start the next change at once.
    Q_EMIT transitionCompleted();
}

const QImage& TPicShow::currentFrame()
{
    if (m_frameProgress == m_progress && m_frameSize == size())
        return m_frame;
    if (isBusy() && m_from.size() == size()) {
        m_running.progress = m_progress / 100.0;
        m_frame = renderTransition(m_from, m_to, m_running);
    } else
        m_frame = renderScene(size(), m_scene, m_shown);
    m_frameProgress = m_progress;
    m_frameSize = size();
    return m_frame;
}

void TPicShow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, currentFrame());
}

void TPicShow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The frames in flight were made for the old size.
    stop();
}

void TPicShow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT doubleClicked();
}
