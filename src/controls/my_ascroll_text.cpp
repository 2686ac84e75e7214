/*
 * Scrolls a rendered column of text by moving an offset on a timer and painting the column twice,
 * one period apart. The step timer is started only in keepTimersInLine; advance moves the offset,
 * and finishPass counts passes and may begin the repeat pause, whose end calls keepTimersInLine
 * again. Painting feeds back into this: it measures the period that advance wraps by, then sets
 * ScrollStep and checks the timer again.
 */
#include "my_ascroll_text.h"

#include "control_look.h"
#include "effecttext/picture_fit.h"
#include "platform/platform_limits.h"
#include "text_look_style.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// Bounds that keep an absurd delay from spinning or from looking frozen.
constexpr int quickestTick = 10;
constexpr int slowestTick = 60000;

} // namespace

TMyAScrollText::TMyAScrollText(QWidget* parent)
    : QWidget(parent)
{
    // DDesign is the scrolling switch: a new one stands still.
    design.DDesign = false;
    resize(200, 200);
    TextBack = plainText();
    m_repeatPause.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &TMyAScrollText::advance);
    connect(&m_repeatPause, &QTimer::timeout, this, &TMyAScrollText::keepTimersInLine);
    Loaded();
}

QString TMyAScrollText::plainText() const
{
    return Lines.join(u'\n');
}

void TMyAScrollText::Loaded()
{
    setFont(Font.toQFont());
    m_offset = 0;
    m_passes = 0;
    m_finished = false;
    m_repeatPause.stop();
    keepTimersInLine();
    update();
}

void TMyAScrollText::advance()
{
    if (ScrollStep == 0 || m_finished)
        return;
    const qint64 moved = qint64(m_offset) + ScrollStep;
    // The second modulo brings negative steps into range too: with a period of 300, 298 + 5 gives
    // 3 and 2 - 5 gives 297.
    m_offset = static_cast<int>(((moved % m_period) + m_period) % m_period);
    if (moved >= m_period || moved < 0)
        finishPass();
    update();
}

void TMyAScrollText::finishPass()
{
    ++m_passes;
    // The last pass and a delayed one return to offset 0; otherwise the wrapped remainder stands
    // and the text runs on without a jump. The pause must start before keepTimersInLine, which
    // stops the step timer while it is active.
    if (RepeatCount > 0 && m_passes >= RepeatCount) {
        m_offset = 0;
        m_finished = true;
    } else if (RepeatDelay > 0) {
        m_offset = 0;
        m_repeatPause.start(std::min(RepeatDelay, slowestTick));
    }
    keepTimersInLine();
}

void TMyAScrollText::keepTimersInLine()
{
    const bool moving = isVisible() && ScrollStep != 0 && !m_finished && !m_repeatPause.isActive();
    if (!moving) {
        m_stepTimer.stop();
        return;
    }
    m_stepTimer.setInterval(std::clamp(ScrollDelay, quickestTick, slowestTick));
    if (!m_stepTimer.isActive())
        m_stepTimer.start();
}

void TMyAScrollText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TTextBackdrop backdrop = linesStyle().backdrop;
    backdrop.transparent = false;
    paintBackdrop(painter, rect(), backdrop);
    painter.drawImage(0, 0, movingLayer());
    painter.end();
    // Replaces any ScrollStep set from outside, and must come before the timer check that reads
    // it.
    ScrollStep = design.DDesign ? DStep : 0;
    keepTimersInLine();
}

void TMyAScrollText::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The next paint after showing starts the timer again.
    m_stepTimer.stop();
}

TEffectTextStyle TMyAScrollText::linesStyle() const
{
    TEffectTextStyle style = effectTextStyle(Font, Effect, Quality, true);
    style.placement = {horizontalAlignment(Alignment) | Qt::AlignTop, 0,
                       clampedCoordinate(RowPitch), WordWrap};
    return style;
}

QImage TMyAScrollText::movingLayer()
{
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return layer;
    layer.fill(Qt::transparent);
    const QImage& lines = m_renderer.renderColumn(plainText(), linesStyle(), width());
    const int head = std::max(0, HeadSpace);
    const int tail = std::max(0, TailSpace);
    m_period = std::max({1, height(), head + lines.height() + tail});
    // The period may have shrunk since the last paint.
    m_offset = std::clamp(m_offset, 0, m_period - 1);
    QPainter painter(&layer);
    // The pass after this one follows on below, so the text comes round again.
    painter.drawImage(0, head - m_offset, lines);
    painter.drawImage(0, head - m_offset + m_period, lines);
    painter.end();
    fadeEdges(layer);
    return layer;
}

void TMyAScrollText::fadeEdges(QImage& layer) const
{
    const int fade = std::clamp(FadeHeight, 0, height() / 2);
    if (!Fade || fade == 0)
        return;
    QLinearGradient visible(0, 0, 0, height());
    const qreal edge = static_cast<qreal>(fade) / height();
    visible.setColorAt(0, Qt::transparent);
    visible.setColorAt(edge, Qt::black);
    visible.setColorAt(1 - edge, Qt::black);
    visible.setColorAt(1, Qt::transparent);
    QPainter painter(&layer);
    // DestinationIn keeps the layer's colours and scales them by the gradient's alpha, so black
    // here only means fully visible.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(layer.rect(), visible);
}
