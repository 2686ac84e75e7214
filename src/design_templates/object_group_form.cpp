/*
 * Builds the name dialog from one line edit and two role buttons. The override of accept() tests
 * the same trimmed text that groupName() later hands to the caller.
 */
#include "object_group_form.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TObjectGroupForm::TObjectGroupForm(QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit)
{
    setObjectName(QStringLiteral("ObjectGroupForm"));
    setWindowTitle(QStringLiteral("Object Group"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // QDialog::accept is virtual, so this connection reaches the override in this class, and text
    // of spaces alone leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Object Group Name")));
    layout->addWidget(m_name);
    layout->addWidget(buttons);
}

QString TObjectGroupForm::groupName() const
{
    return m_name->text().trimmed();
}

void TObjectGroupForm::accept()
{
    if (!groupName().isEmpty())
        QDialog::accept();
}
