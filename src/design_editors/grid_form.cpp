/*
 * Asks for the horizontal and vertical grid step in two spin boxes; the buttons just end the
 * dialog, and the values stay in the boxes.
 */
#include "grid_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

QSpinBox* gridStepBox(int value)
{
    auto* box = new QSpinBox;
    // setValue clamps to this range, so an incoming 0 shows as 2 and 120 as 99.
    box->setRange(2, 99); // two digits at most
    box->setValue(value);
    return box;
}

} // namespace

TGridForm::TGridForm(int gridX, int gridY, QWidget* parent)
    : QDialog(parent)
    , m_gridX(gridStepBox(gridX))
    , m_gridY(gridStepBox(gridY))
{
    setObjectName(QStringLiteral("GridForm"));
    setWindowTitle(QStringLiteral("Grid Size"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    // The boxes were made without a parent; adding the rows passes them to the dialog.
    layout->addRow(QStringLiteral("Grid Size X:"), m_gridX);
    layout->addRow(QStringLiteral("Grid Size Y:"), m_gridY);
    layout->addRow(buttons);
}
