#pragma once

#include "grid_target.h"

#include <QUndoCommand>

// One change made in the property grid, undone by putting the target back
// as it was. The changes typed into one row of one target during one edit
// of its cell make one step, so typing a word is undone at once; the next
// edit of the same cell is a step of its own.
class TGridEditCommand : public QUndoCommand {
public:
    // The change has been made already: the first redo does nothing. A
    // value picked in a dialog is a step of its own: `typed` is false.
    // `edit` tells the edits of a cell apart.
    TGridEditCommand(TGridTarget target, const QString& rowLabel, TTargetState before,
                     TTargetState after, bool typed = true, quint64 edit = 0);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    TGridTarget m_target;
    QString m_rowLabel;
    TTargetState m_before;
    TTargetState m_after;
    bool m_typed;
    quint64 m_edit;
    bool m_done = true;
};
