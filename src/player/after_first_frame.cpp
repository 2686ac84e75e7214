/*
 * Holds back one piece of work until the event loop turn after the window's first Expose event;
 * arm() watches the native window handle, and disarm() or a newer arm() cancels what waits.
 */
#include "after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

TAfterFirstFrame::TAfterFirstFrame(QWidget& window)
    : m_window(window)
{
}

void TAfterFirstFrame::arm(std::function<void()> work)
{
    disarm();
    m_work = std::move(work);
    if (QWindow* handle = m_window.windowHandle())
        handle->installEventFilter(this);
}

void TAfterFirstFrame::disarm()
{
    ++m_arming;
    m_work = {};
    if (QWindow* handle = m_window.windowHandle())
        handle->removeEventFilter(this);
}

bool TAfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
        // Later exposures, such as a covered window coming back into view, must not queue the work
        // again.
        handle->removeEventFilter(this);
        // The widget paints while it handles this very event; the work waits
        // until that frame is out.
        QTimer::singleShot(0, this, [this, arming = m_arming] {
            if (arming != m_arming)
                return;
            // Emptied before the call, so isArmed() is false while the work runs.
            if (const std::function<void()> work = std::exchange(m_work, {}))
                work();
        });
    }
    return QObject::eventFilter(watched, event);
}
