/*
 * Replaces Qt's tool tips with the application's own hint window. While a window exists, an event
 * filter on the application watches the mouse and passes the control under it to mouseOver, which
 * starts the show timer; activateHint then shows the window and starts the hide timer.
 * createWindow and destroyWindow keep filter, timers and window together, so that none of them
 * runs on without the others.
 */
#include "application_hints.h"

#include "hint_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The control whose tool tip applies at `widget`: the widget itself or its
// nearest parent in the same window that has one.
QWidget* hintedControl(QWidget* widget)
{
    // The window itself is still asked for its tool tip before the search stops.
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

int screenWidthAt(QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // 1024 is used only when there is no screen at all.
    return screen ? screen->geometry().width() : 1024;
}

} // namespace

TApplicationHints& TApplicationHints::instance()
{
    // Parented to the application, so that it goes before the windowing system does.
    static QPointer<TApplicationHints> hints;
    // The QPointer turns null when the application deletes the object, so a later application gets
    // a new one.
    if (!hints)
        hints = new TApplicationHints(qApp);
    return *hints;
}

TApplicationHints::TApplicationHints(QObject* parent)
    : QObject(parent)
{
    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &TApplicationHints::activateHint);
    connect(&m_hideTimer, &QTimer::timeout, this, &TApplicationHints::cancelHint);
}

// Defined here because the unique_ptr needs the full THintWindow type to delete it, and the header
// only declares that class.
TApplicationHints::~TApplicationHints() = default;

void TApplicationHints::setShowHint(bool show)
{
    if (show == m_showHint)
        return;
    m_showHint = show;
    if (show)
        createWindow();
    else
        destroyWindow();
}

// Leaves a window already in use alone. The new class takes effect when ShowHint next goes from
// off to on.
void TApplicationHints::setHintWindowClass(THintWindowClass newClass, const QObject* owner)
{
    m_windowClass = std::move(newClass);
    m_windowClassOwner = owner;
}

void TApplicationHints::releaseHintWindowClass(const QObject* owner)
{
    // If another owner has installed its class since, a late release by the earlier one must not
    // remove it.
    if (owner != m_windowClassOwner)
        return;
    destroyWindow();
    m_windowClass = nullptr;
    m_windowClassOwner = nullptr;
}

void TApplicationHints::createWindow()
{
    destroyWindow();
    // Without a class the filter is not installed either, so the platform's tool tips keep
    // working.
    if (!m_windowClass)
        return;
    m_window = m_windowClass();
    qApp->installEventFilter(this);
}

void TApplicationHints::destroyWindow()
{
    qApp->removeEventFilter(this);
    m_showTimer.stop();
    m_hideTimer.stop();
    m_window.reset();
    m_control = nullptr;
}

void TApplicationHints::mouseOver(QWidget* hinted, QPoint mouse)
{
    m_mousePosition = mouse;
    // Moves within one control do not restart the pause, but their position is kept, so the hint
    // appears where the mouse was last seen.
    if (hinted == m_control)
        return;
    m_control = hinted;
    // Must be read before cancelHint hides the window. With a hint showing, the next control's
    // hint comes after 50 ms by default instead of 500.
    const bool fromAnotherHint = m_window && m_window->isVisible();
    cancelHint();
    if (hinted && m_window)
        m_showTimer.start(fromAnotherHint ? HintShortPause : HintPause);
}

void TApplicationHints::cancelHint()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    if (m_window)
        m_window->hide();
}

void TApplicationHints::activateHint()
{
    // The control is held by a QPointer, so it is null here if it was deleted during the pause.
    if (!m_window || !m_control)
        return;
    const QString text = m_control->toolTip();
    if (text.isEmpty())
        return;
    // The rectangle is calculated without regard to the mouse and then moved by its position.
    const QRect hintRect =
        m_window->CalcHintRect(screenWidthAt(m_mousePosition), text).translated(m_mousePosition);
    m_window->ActivateHint(hintRect, text, m_mousePosition, m_control);
    m_hideTimer.start(HintHidePause);
}

bool TApplicationHints::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // The hint window replaces the platform's tool tips.
        return true;
    case QEvent::MouseMove:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // A move that a child ignored reaches its parents too: always
            // look at the innermost widget under the mouse.
            QWidget* under = widget->childAt(move->position().toPoint());
            mouseOver(hintedControl(under ? under : widget), move->globalPosition().toPoint());
        }
        break;
    case QEvent::Leave:
        // Only leaving a whole window counts. Passing from one child to another is dealt with by
        // the mouse moves.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
            mouseOver(nullptr, m_mousePosition);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        // The current control is kept, so its hint does not come back until the mouse has been
        // over something else.
        cancelHint();
        break;
    default:
        break;
    }
    // Events other than tool tips are only observed and go on to their receivers.
    return false;
}
