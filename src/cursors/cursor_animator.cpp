/*
 * Drives the animation with a single-shot timer, restarted at each step with that step's own
 * duration.
 */
#include "cursor_animator.h"

TCursorAnimator::TCursorAnimator(std::shared_ptr<const TCursorFrames> cursor, QWidget& widget)
    : m_cursor(std::move(cursor))
    , m_widget(&widget)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { showNextStep(); });
    QObject::connect(&widget, &QObject::destroyed, &m_timer, &QTimer::stop);
    // The first step is shown at once; the cursor must have at least one step.
    widget.setCursor(m_cursor->firstCursor());
    m_timer.start(m_cursor->steps.front().durationMs);
}

void TCursorAnimator::showNextStep()
{
    if (!m_widget)
        return;
    // Wraps round: with three steps, 2 is followed by 0.
    m_step = (m_step + 1) % m_cursor->steps.size();
    const TCursorStep& step = m_cursor->steps[m_step];
    m_widget->setCursor(m_cursor->frames[step.frame]);
    m_timer.start(step.durationMs);
}
