/*
 * Passes the input a design window receives on to its TEditForm and paints the designer's marks
 * over the page. Mouse events go to the form's glassPress, glassMove and glassRelease, which keep
 * the state of a drag or band; painting reads that state back, along with the resizer's frames and
 * outlines. The glass thus holds no state of its own, and whoever changes a mark must ask the
 * glass to update. Drags are filtered by their source before the form sees a drop.
 */
#include "design_glass.h"

#include "controls/picture_control.h"
#include "design_core/design_context.h"
#include "design_core/object_properties.h"
#include "edit_form.h"
#include "resizer.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

namespace {

void drawDotted(QPainter& painter, const QRect& rect, Qt::GlobalColor colour)
{
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // With a pen one pixel wide drawRect reaches one pixel past the rectangle's width and height;
    // taking one off keeps a 10 by 10 outline within its 10 by 10 pixels.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

// Compares class names exactly, so a new control has to be added here by name. An image button
// counts just when its style is not the default one.
bool showsDesignOutline(const QWidget& object)
{
    const QLatin1String name(object.metaObject()->className());
    if (name == QLatin1String("TMImage") || name == QLatin1String("TMLabel") ||
        name == QLatin1String("TMText") || name == QLatin1String("TMALabel") ||
        name == QLatin1String("TMALinkLabel"))
        return true;
    return name == QLatin1String("TMImageButton") &&
           objectPropertyText(object, QStringLiteral("ButtonStyle")) != QLatin1String("bbsDefault");
}

TDesignGlass::TDesignGlass(TEditForm& form)
    : QWidget(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("DesignGlass"));
    // Without tracking, moves with no button held would not arrive, and TEditForm::hoverAt would
    // never set cursors and hints.
    setMouseTracking(true);
    setAcceptDrops(true);
    // First in the window's focus chain: the page's keyboard goes to the
    // designer, and no object (an Edit's blinking cursor) holds the focus.
    setFocusPolicy(Qt::StrongFocus);
}

bool TDesignGlass::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The hint shown is the one hoverAt stored in the frame when the mouse entered it.
    const TMover* frame = m_form.resizer().frameAt(help->pos());
    if (frame && m_form.m_context.settings && m_form.m_context.settings->DesignHint)
        QToolTip::showText(help->globalPos(), frame->hint, this);
    else
        QToolTip::hideText();
    return true;
}

void TDesignGlass::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRect dirty = event->rect();
    for (const auto& frame : m_form.resizer().frames()) {
        // A frame can outlive its object for a while, so the pointer is tested before it is used.
        if (!frame->object || !dirty.intersects(frame->bounds()))
            continue;
        if (!showsDesignOutline(*frame->object))
            continue;
        drawDotted(painter, frame->bounds(), Qt::gray);
        const auto* picture = qobject_cast<const TImage*>(frame->object.data());
        if (picture && picture->Picture.isEmpty())
            painter.drawText(frame->bounds().topLeft() + QPoint(2, 12), QStringLiteral("[Image]"));
    }
    for (const QRect& outline : m_form.resizer().outlines())
        drawDotted(painter, outline, Qt::darkGray);
    if (m_form.m_bandActive) {
        const TEdges& band = m_form.m_band;
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawRect(
            QRect(QPoint(band.left + 1, band.top + 1), QPoint(band.right, band.bottom)));
    }
    // A second pass over the frames, so that the grabs of one frame are not covered by the outline
    // of a later one.
    for (const auto& frame : m_form.resizer().frames())
        for (const auto& grab : frame->grabs)
            if (grab && dirty.intersects(grab->geometry()))
                grab->paint(painter);
}

void TDesignGlass::mousePressEvent(QMouseEvent* event)
{
    m_form.glassPress(*event);
}

void TDesignGlass::mouseMoveEvent(QMouseEvent* event)
{
    m_form.glassMove(*event);
}

void TDesignGlass::mouseReleaseEvent(QMouseEvent* event)
{
    m_form.glassRelease(*event);
}

void TDesignGlass::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = m_form.m_context.contextMenu)
        menu->popup(event->globalPos());
}

// What another program or window drags here is not the strip's selection.
bool TDesignGlass::takesDrag(const QDropEvent& event) const
{
    // Without a source check set in the context every drag is refused. The source is null for a
    // drag from another program.
    const auto& fromStrip = m_form.m_context.isTemplateDragSource;
    return fromStrip && fromStrip(event.source());
}

void TDesignGlass::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the later moves and the drop just to a widget that accepted the enter.
    if (takesDrag(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDesignGlass::dragMoveEvent(QDragMoveEvent* event)
{
    if (takesDrag(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDesignGlass::dropEvent(QDropEvent* event)
{
    if (!takesDrag(*event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The glass fills the form from its top left corner, so a point on it is the same point in the
    // form.
    m_form.dropTemplates(event->position().toPoint());
}
