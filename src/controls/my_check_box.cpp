/*
 * Converts between the stored check box states and Qt's, and applies the font and the tristate
 * setting in Loaded().
 */
#include "my_check_box.h"

#include "control_look.h"

TMyCheckBox::TMyCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    check.NeedCheck = true;
    check.ErrorCaption = QStringLiteral("Please select the check box.");
    check.ErrorInformation = QStringLiteral("Invalid");
    Loaded();
}

TCheckBoxState TMyCheckBox::State() const
{
    switch (checkState()) {
    case Qt::Checked:
        return cbChecked;
    case Qt::PartiallyChecked:
        return cbGrayed;
    case Qt::Unchecked:
        break;
    }
    return cbUnchecked;
}

void TMyCheckBox::setState(TCheckBoxState state)
{
    // Indexed by TCheckBoxState, so the order matters: cbChecked is 1, but Qt's 1 is
    // PartiallyChecked, and a plain cast would swap the two.
    static constexpr Qt::CheckState qtStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    setCheckState(qtStates[state]);
}

void TMyCheckBox::Loaded()
{
    applyFont(*this, Font);
    // A grayed box stays grayed even where clicks may not gray it.
    setTristate(AllowGrayed || State() == cbGrayed);
}
