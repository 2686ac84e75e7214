/*
 * Asks for a single number in a small modal dialog and returns it, or nullopt when the dialog is
 * not accepted.
 */
#include "object_size_form.h"

#include "services/dialog_service.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

TObjectSizeForm::TObjectSizeForm(const QString& word, int gridStep, int value, QWidget* parent)
    : QDialog(parent)
    , m_value(new QSpinBox)
{
    setObjectName(QStringLiteral("ObjectSizeForm"));
    setWindowTitle(QStringLiteral("Object Size"));
    // The range must come before the value: a new spin box ends at 99 and would cut 200 down to
    // 99. A value outside the range is moved to its nearer end, so 3 with a grid step of 8 opens
    // as 8.
    m_value->setRange(gridStep, 1024);
    m_value->setValue(value);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(word, m_value);
    layout->addRow(buttons);
}

std::optional<int> askObjectSize(const QString& word, int gridStep, int value, QWidget* parent)
{
    TObjectSizeForm form(word, gridStep, value, parent);
    if (!execDialog(form))
        return std::nullopt;
    return form.valueBox().value();
}
