/*
 * Watches the page's objects and their inner widgets through one event filter and turns what they
 * receive into rule calls and actions. routeObjects() records every watched widget with its object
 * in m_objectOf; eventFilter() looks the object up there and passes enter and leave to the hover
 * rules, presses and releases to handleMouse(). A click comes either from handleMouse(), which
 * pairs a press with its release through m_pressed, or from a button's own clicked signal. Both
 * ways end in clicked(), which builds the request for runAction().
 */
#include "object_router.h"

#include "action_runner.h"
#include "auto_run_form.h"
#include "controls/media_panel.h"
#include "controls/my_avi.h"
#include "hover_rules.h"
#include "object_access.h"
#include "objects/object_kinds.h"
#include "cursors/cursor_table.h"
#include "player_session.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWindow>

namespace {

// Cursor slot 1 is the page's own; an object's slot follows its place
// among the window's children.
constexpr int FirstObjectSlot = 2;

// Buttons reach clicked() through their own signal, keyboard clicks included, so handleMouse() has
// to skip them or one mouse click would run the action twice.
bool clicksByItself(const QWidget& object)
{
    return qobject_cast<const QAbstractButton*>(&object) != nullptr;
}

bool isNone(const QString& text)
{
    return text.compare(u"None", Qt::CaseInsensitive) == 0;
}

// An object that does something when clicked says so with the hand pointer;
// a clip does when it names a file.
bool showsHandPointer(const QWidget& object)
{
    if (const auto* clip = qobject_cast<const TMyAviG*>(&object))
        return !isNone(clip->Files);
    const TClickSettings* click = clickOf(object);
    return click && !isNone(click->ClickAction);
}

void startWindowDrag(QWidget& page)
{
    // A widget has no window handle until its native window exists.
    if (QWindow* window = page.windowHandle())
        window->startSystemMove();
}

// The control bar of a media panel plays, stops and seeks; pressing it is
// not pressing the object.
bool worksTheMedia(QWidget& object, QWidget& part)
{
    const auto* panel = qobject_cast<TMediaPanel*>(&object);
    const QWidget* bar = panel ? panel->controlBar() : nullptr;
    return bar && (&part == bar || bar->isAncestorOf(&part));
}

} // namespace

TObjectRouter::TObjectRouter(TAutoRunForm& page)
    : m_page(page)
{
}

void TObjectRouter::routeObjects()
{
    const QObjectList children = m_page.children();
    const QList<QWidget*> objects = m_page.pageObjects();
    for (int index = 0; index < children.size(); ++index) {
        auto* object = qobject_cast<QWidget*>(children.at(index));
        // The index counts every child, also those skipped here, so slots can have gaps: objects
        // at indexes 0 and 3 get slots 2 and 5.
        if (object && objects.contains(object))
            route(*object, index + FirstObjectSlot);
    }
}

void TObjectRouter::route(QWidget& object, int slot)
{
    object.installEventFilter(this);
    m_objectOf.insert(&object, &object);
    for (QWidget* part : object.findChildren<QWidget*>()) {
        if (worksTheMedia(object, *part))
            continue;
        part->installEventFilter(this);
        m_objectOf.insert(part, &object);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&object))
        connect(button, &QAbstractButton::clicked, this, &TObjectRouter::buttonClicked,
                Qt::UniqueConnection);
    useCursor(object, slot);
}

void TObjectRouter::useCursor(QWidget& object, int slot)
{
    const QString cursorFile = cursorFileOf(object);
    if (!cursorFile.isEmpty()) {
        // When the file does not load, the object keeps the cursor it had; the hand pointer is no
        // fallback for it.
        if (applicationCursors().load(slot, m_page.session()->filePath(cursorFile)))
            applicationCursors().use(slot, object);
        return;
    }
    if (showsHandPointer(object))
        object.setCursor(Qt::PointingHandCursor);
}

bool TObjectRouter::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* object = m_objectOf.value(watched);
    if (!object)
        return false;
    const QEvent::Type type = event->type();
    // Enter and leave count for the object itself only; its parts get their own as the pointer
    // moves within it.
    if (type == QEvent::Enter && watched == object)
        objectEntered(*object, m_page.pageObjects());
    else if (type == QEvent::Leave && watched == object)
        objectLeft(*object, m_page.pageObjects());
    else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
        handleMouse(*object, *event);
    return false;
}

void TObjectRouter::handleMouse(QWidget& object, QEvent& event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPair<QEvent::Type, quint64> key{event.type(), mouse.timestamp()};
    if (key == m_lastMouse)
        return;
    m_lastMouse = key;
    if (event.type() == QEvent::MouseButtonPress) {
        m_pressed = mouse.button() == Qt::LeftButton ? &object : nullptr;
        // A press that drags the window is forgotten as a click, so its release runs no action.
        if (objectPressed(object, mouse.buttons())) {
            m_pressed = nullptr;
            startWindowDrag(m_page);
        }
        return;
    }
    objectReleased(object);
    // The event may come from an inner part with coordinates of its own, so the release point goes
    // through global ones before it is tested against the object.
    const QPoint where = object.mapFromGlobal(mouse.globalPosition().toPoint());
    const bool click =
        m_pressed == &object && mouse.button() == Qt::LeftButton && object.rect().contains(where);
    m_pressed = nullptr;
    if (click && !clicksByItself(object))
        clicked(object);
}

void TObjectRouter::buttonClicked()
{
    if (auto* object = qobject_cast<QWidget*>(sender()))
        clicked(*object);
}

void TObjectRouter::clicked(QWidget& object)
{
    const TClickSettings* click = clickOf(object);
    if (!click)
        return;
    TActionRequest request;
    request.action = click->ClickAction;
    request.target = click->Files;
    request.origin = TActionOrigin::Click;
    request.soundPlayer = &m_page.clickSoundPlayer;
    request.role = buttonRoleOf(object);
    request.closeFlag = click->Close;
    request.parameter = click->Parameter;
    runAction(m_page, request);
}
