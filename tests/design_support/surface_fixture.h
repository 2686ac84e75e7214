#pragma once

#include "design_core/design_context.h"
#include "design_surface/design_glass.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "storage/page_record.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

// Sends a mouse event as the window system would, with the buttons held.
inline void sendMouse(QWidget& target, QEvent::Type type, QPoint at,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const QPointF local(at);
    QMouseEvent event(type, local, target.mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QApplication::sendEvent(&target, &event);
}

// A press, the moves of a drag and the release, on one widget.
inline void drag(QWidget& target, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(target, QEvent::MouseButtonPress, from, button, modifiers);
    sendMouse(target, QEvent::MouseMove, (from + to) / 2, button, modifiers);
    sendMouse(target, QEvent::MouseMove, to, button, modifiers);
    sendMouse(target, QEvent::MouseButtonRelease, to, button, modifiers);
}

// A drag of a grab on the glass that paints it, its points from the grab's
// top left corner.
inline void drag(QWidget& glass, const TSizer& grab, QPoint from, QPoint to)
{
    drag(glass, grab.pos() + from, grab.pos() + to);
}

// How many grabs the window shows.
inline int shownGrabs(const TResizer& resizer)
{
    int count = 0;
    for (const auto& frame : resizer.frames())
        for (const auto& grab : frame->grabs)
            count += grab ? 1 : 0;
    return count;
}

inline void click(QWidget& target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    drag(target, at, at, Qt::LeftButton, modifiers);
}

// Exactly these objects become selected, in this order, and the window
// tells it as a click would.
inline void selectObjects(TEditForm& form, const QList<QWidget*>& objects)
{
    TResizer& resizer = form.resizer();
    resizer.clearSelection();
    for (QWidget* object : objects)
        resizer.toggleSelected(*resizer.frameOf(object));
    Q_EMIT form.selectionChanged();
}

// A design window of its own, with the designer's default settings and
// no undo stack, and the palette tool a test chooses.
class DesignSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_context.settings = &m_settings;
        m_context.paletteTool = [this] { return m_tool; };
        m_context.toolUsed = [this] { m_tool = 0; };
        m_form = std::make_unique<TEditForm>(m_page, m_context);
        m_form->applySettings();
    }

    TDesignGlass& glass() const { return *m_form->findChild<TDesignGlass*>(); }
    TResizer& resizer() const { return m_form->resizer(); }

    // An object made by a palette click at the point.
    QWidget* place(int kind, QPoint at)
    {
        m_tool = kind;
        click(glass(), at);
        return resizer().frames().empty() ? nullptr : resizer().frames().back()->object.data();
    }

    TDesignerSettings m_settings;
    TDesignContext m_context;
    A_CForm m_page = newDesignerPage("Main Page", "MainPage");
    int m_tool = 0;
    std::unique_ptr<TEditForm> m_form;
};
