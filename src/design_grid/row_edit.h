#pragma once

#include "grid_edit_command.h"
#include "sheet_definition.h"

#include <memory>

// Where one edit of a row happens, beyond its target.
struct TRowEditPlace {
    QString baseFolder;
    // An object that sizes itself takes its content's size afterwards.
    bool fitsContent = false;
    // The typed changes of one edit of a cell merge into one step.
    quint64 edit = 0;
};

// One change of a row, made on its target together with what the row
// brings along: what the cell is to show or tell, and the step for the
// project's undo stack (none when nothing was stored).
struct TRowEdit {
    TApplyOutcome outcome;
    std::unique_ptr<TGridEditCommand> step;
};

// The text typed into the row; `full` once the author has left the cell.
TRowEdit applyRowText(TGridTarget& target, const TRowDefinition& row, const QString& text,
                      bool full, const TRowEditPlace& place);
// A picker's value for a row that pickers write: a step of its own.
TRowEdit storeRowValue(TGridTarget& target, const TRowDefinition& row, const QVariant& value,
                       const TRowEditPlace& place);
