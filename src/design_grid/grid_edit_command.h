#pragma once

#include "grid_target.h"

#include <QUndoCommand>

struct TRowDefinition;

// What makes the changes typed into a cell one step: the same row of the
// same target during one edit of its cell. The next edit of that cell is a
// step of its own.
struct TGridEditMerge {
    const TRowDefinition* row = nullptr; // none: the change merges with nothing
    quint64 edit = 0;
};

// One change made in the property grid, undone by putting the target back
// as it was, so typing a word is undone at once.
class TGridEditCommand : public QUndoCommand {
public:
    // The change has been made already: the first redo does nothing. A
    // value picked in a dialog is a step of its own: it has no `merge` row.
    TGridEditCommand(TGridTarget target, const QString& what, TTargetState before,
                     TTargetState after, TGridEditMerge merge = {});

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    TGridTarget m_target;
    TTargetState m_before;
    TTargetState m_after;
    TGridEditMerge m_merge;
    bool m_done = true;
};
