#include "grid_edit_command.h"

TGridEditCommand::TGridEditCommand(TGridTarget target, const QString& what, TTargetState before,
                                   TTargetState after, TGridEditMerge merge)
    : m_target(std::move(target))
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_merge(merge)
{
    setText(QStringLiteral("Change ") + what);
}

int TGridEditCommand::id() const
{
    return 0x47524944; // the same for every grid edit; mergeWith tells rows apart
}

bool TGridEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const TGridEditCommand*>(other);
    if (!m_merge.row || next->m_merge.row != m_merge.row || next->m_merge.edit != m_merge.edit ||
        !next->m_target.sameAs(m_target))
        return false;
    m_after = next->m_after;
    return true;
}

void TGridEditCommand::undo()
{
    m_target.restore(m_before);
}

void TGridEditCommand::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    m_target.restore(m_after);
}
