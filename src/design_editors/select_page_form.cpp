/*
 * Builds the dialog that asks for the kind of a new page and how it starts, and answers through
 * chosenKind and fromTemplate. The constructor makes a radio button for each kind offered, keeps
 * the pairs in m_kinds and looks in the page list once, so pages added while the dialog exists do
 * not change what can be chosen. Kind and start are separate choices because radio buttons exclude
 * one another only within the same parent, here a group box.
 */
#include "select_page_form.h"

#include "storage/page_list.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectPageForm::TSelectPageForm(const TPageList& pages, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectPageForm"));
    setWindowTitle(QStringLiteral("New Page"));
    auto* kindGroup = new QGroupBox(QStringLiteral("Page"));
    auto* kindLayout = new QVBoxLayout(kindGroup);
    // The order matters: Sub must come first, since front() is checked to begin with, and of the
    // others the last free one wins. With Security and Exit taken, Agreement ends up checked.
    const std::pair<TPageKind, const char*> kinds[] = {
        {TPageKind::Sub, "Sub Page"},
        {TPageKind::Splash, "Splash Screen"},
        {TPageKind::Screen, "Screen Background"},
        {TPageKind::Agreement, "Agreement Form"},
        {TPageKind::Security, "Security Form"},
        {TPageKind::Exit, "Exit Form"},
    };
    for (const auto& [kind, caption] : kinds) {
        auto* button = new QRadioButton(QLatin1String(caption));
        kindLayout->addWidget(button);
        m_kinds.push_back({kind, button});
    }
    // The kinds that come once: each the project has is not offered, and
    // the last of the others ends up checked.
    m_kinds.front().button->setChecked(true);
    for (const KindButton& entry : m_kinds) {
        if (entry.kind == TPageKind::Sub)
            continue;
        const bool taken = pages.findByTabName(tabNameOfKind(entry.kind)) != nullptr;
        entry.button->setEnabled(!taken);
        if (!taken)
            entry.button->setChecked(true);
    }

    auto* createGroup = new QGroupBox(QStringLiteral("Create Page"));
    auto* createLayout = new QVBoxLayout(createGroup);
    m_blank = new QRadioButton(QStringLiteral("Blank Page"));
    m_fromTemplate = new QRadioButton(QStringLiteral("Select From Template.."));
    m_blank->setChecked(true);
    createLayout->addWidget(m_blank);
    createLayout->addWidget(m_fromTemplate);
    createLayout->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(kindGroup);
    groups->addWidget(createGroup);
    // The widgets are made without a parent; this layout hands them to the dialog, which then
    // deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

QRadioButton* TSelectPageForm::kindButton(TPageKind kind) const
{
    for (const KindButton& entry : m_kinds)
        if (entry.kind == kind)
            return entry.button;
    return nullptr;
}

TPageKind TSelectPageForm::chosenKind() const
{
    for (const KindButton& entry : m_kinds)
        if (entry.button->isChecked())
            return entry.kind;
    // Covers the case of no checked button; the constructor checks Sub before anything else.
    return TPageKind::Sub;
}

bool TSelectPageForm::fromTemplate() const
{
    return m_fromTemplate->isChecked();
}
