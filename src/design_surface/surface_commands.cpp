/*
 * Undoable changes to a design window's page: placing an object, setting bounds and exchanging the
 * back image. QUndoStack calls redo() when a command is pushed, so the constructors only record
 * the change. Forms and objects are held by QPointer, and a command whose form is gone changes
 * nothing on it.
 */
#include "surface_commands.h"

#include "controls/picture_control.h"

TPlaceObjectCommand::TPlaceObjectCommand(TEditForm& form, QWidget& object, TObjectArrival arrival,
                                         QUndoCommand* parent)
    : QUndoCommand(QStringLiteral("Add %1").arg(object.objectName()), parent)
    , m_form(&form)
    , m_object(&object)
    , m_arrival(arrival)
{
}

// An object off the page belongs to this command and goes with it; a placed one is left alone.
TPlaceObjectCommand::~TPlaceObjectCommand()
{
    if (!m_placed)
        delete m_object.data();
}

void TPlaceObjectCommand::redo()
{
    if (m_form && m_object) {
        m_form->attachObject(*m_object, m_arrival);
        // Leaving the window hid it; it comes back as it was.
        m_object->setHidden(m_hidden);
    }
    m_placed = true;
}

void TPlaceObjectCommand::undo()
{
    if (m_form && m_object) {
        // Read before detaching, which hides the object and would lose its own state.
        m_hidden = m_object->isHidden();
        m_form->detachObject(*m_object);
    }
    m_placed = false;
}

TBoundsCommand::TBoundsCommand(TEditForm& form, std::vector<TBoundsChange> changes)
    : m_form(&form)
    , m_changes(std::move(changes))
{
    const bool moves = std::all_of(m_changes.begin(), m_changes.end(), [](const auto& change) {
        return change.before.size() == change.after.size();
    });
    setText(moves ? QStringLiteral("Move") : QStringLiteral("Resize"));
}

void TBoundsCommand::redo()
{
    apply(true);
}

void TBoundsCommand::undo()
{
    apply(false);
}

void TBoundsCommand::apply(bool after)
{
    if (!m_form)
        return;
    for (const TBoundsChange& change : m_changes)
        if (change.object)
            m_form->resizer().setObjectBounds(*change.object, after ? change.after : change.before);
    Q_EMIT m_form->selectionChanged();
}

TBackImageCommand::TBackImageCommand(TEditForm& form, const TPicture& picture, QUndoCommand* parent)
    : QUndoCommand(QStringLiteral("Back Image"), parent)
    , m_form(&form)
    , m_picture(picture)
{
}

void TBackImageCommand::redo()
{
    swap();
}

void TBackImageCommand::undo()
{
    swap();
}

// One exchange serves both directions: after redo() m_picture holds the old picture, after undo()
// the new one again.
void TBackImageCommand::swap()
{
    if (!m_form)
        return;
    std::swap(m_form->backImage().Picture, m_picture);
    m_form->update();
}
