/*
 * Turns one change of a row into a target change plus an undo step holding the target's state
 * before and after. The order is fixed: capture, change, side effects, capture again. The step is
 * only returned here; the caller pushes it.
 */
#include "row_edit.h"

namespace {

// Runs after the row's value is stored and before the step takes the
// target's state, so that undo puts back what they changed too.
void bringAlong(TGridTarget& target, const TRowDefinition& row, const QString& oldValue,
                const TRowEditPlace& place)
{
    if (place.fitsContent)
        target.fitObjectToContent();
    // The new value is rendered from the target, so the effect sees what was stored, not what was
    // typed.
    if (row.effect)
        row.effect(target, {oldValue, row.rule.render(target), place.baseFolder});
}

} // namespace

TRowEdit applyRowText(TGridTarget& target, const TRowDefinition& row, const QString& text,
                      bool full, const TRowEditPlace& place)
{
    TRowEdit edit;
    if (!row.rule.apply || !target.isValid())
        return edit;
    const TTargetState before = target.capture();
    const QString oldValue = row.rule.render(target);
    edit.outcome = row.rule.apply(target, text, full);
    // An unchanged or refused text ends here, without side effects or a step.
    if (!edit.outcome.stored)
        return edit;
    bringAlong(target, row, oldValue, place);
    edit.step = std::make_unique<TGridEditCommand>(target, row.label, before, target.capture(),
                                                   TGridEditMerge{&row, place.edit});
    return edit;
}

TRowEdit storeRowValue(TGridTarget& target, const TRowDefinition& row, const QVariant& value,
                       const TRowEditPlace& place)
{
    TRowEdit edit;
    if (!row.rule.store || !target.isValid())
        return edit;
    const TTargetState before = target.capture();
    const QString oldValue = row.rule.render(target);
    row.rule.store(target, value);
    // Store rules report nothing, so a pick counts as stored even when the value is the same.
    edit.outcome.stored = true;
    bringAlong(target, row, oldValue, place);
    edit.step = std::make_unique<TGridEditCommand>(target, row.label, before, target.capture());
    return edit;
}
