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
    return screen ? screen->geometry().width() : 1024;
}

} // namespace

TApplicationHints& TApplicationHints::instance()
{
    // Parented to the application, so that it goes before the windowing system does.
    static QPointer<TApplicationHints> hints;
    if (!hints)
        hints = new TApplicationHints(qApp);
    return *hints;
}

TApplicationHints::TApplicationHints(QObject* parent)
    : QObject(parent)
{
    showTimer.setSingleShot(true);
    hideTimer.setSingleShot(true);
    connect(&showTimer, &QTimer::timeout, this, &TApplicationHints::activateHint);
    connect(&hideTimer, &QTimer::timeout, this, &TApplicationHints::cancelHint);
}

TApplicationHints::~TApplicationHints() = default;

void TApplicationHints::setShowHint(bool show)
{
    if (show == showHint)
        return;
    showHint = show;
    if (show)
        createWindow();
    else
        destroyWindow();
}

void TApplicationHints::setHintWindowClass(THintWindowClass newClass, const QObject* owner)
{
    windowClass = std::move(newClass);
    windowClassOwner = owner;
}

void TApplicationHints::releaseHintWindowClass(const QObject* owner)
{
    if (owner != windowClassOwner)
        return;
    destroyWindow();
    windowClass = nullptr;
    windowClassOwner = nullptr;
}

void TApplicationHints::createWindow()
{
    destroyWindow();
    if (!windowClass)
        return;
    window = windowClass();
    qApp->installEventFilter(this);
}

void TApplicationHints::destroyWindow()
{
    qApp->removeEventFilter(this);
    showTimer.stop();
    hideTimer.stop();
    window.reset();
    control = nullptr;
}

void TApplicationHints::mouseOver(QWidget* hinted, QPoint mouse)
{
    mousePosition = mouse;
    if (hinted == control)
        return;
    control = hinted;
    const bool fromAnotherHint = window && window->isVisible();
    cancelHint();
    if (hinted && window)
        showTimer.start(fromAnotherHint ? HintShortPause : HintPause);
}

void TApplicationHints::cancelHint()
{
    showTimer.stop();
    hideTimer.stop();
    if (window)
        window->hide();
}

void TApplicationHints::activateHint()
{
    if (!window || !control)
        return;
    const QString text = control->toolTip();
    if (text.isEmpty())
        return;
    const QRect hintRect =
        window->CalcHintRect(screenWidthAt(mousePosition), text).translated(mousePosition);
    window->ActivateHint(hintRect, text, mousePosition, control);
    hideTimer.start(HintHidePause);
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
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
            mouseOver(nullptr, mousePosition);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        cancelHint();
        break;
    default:
        break;
    }
    return false;
}
