/*
 * Lists the problems in a flat three-column table and turns the user's choice into a bool: the
 * button box signals end the dialog with accept or reject, and confirmDiscProblems returns what
 * execDialog makes of that.
 */
#include "disc_check_report.h"

#include "services/dialog_service.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDiscCheckReport::TDiscCheckReport(const std::vector<TDiscProblem>& problems, QWidget* parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Build Check"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("The disc would not work as designed:"), this));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Object"),
                             QStringLiteral("Problem")});
    // The rows have no children, so the space for expand arrows is dropped.
    m_list->setRootIsDecorated(false);
    for (const TDiscProblem& problem : problems)
        m_list->addTopLevelItem(
            new QTreeWidgetItem(m_list, {problem.page, problem.object, problem.text}));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumWidth(560);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Save anyway"), QDialogButtonBox::AcceptRole);
    // Cancel is the default button, so that pressing Enter without reading does not save a disc
    // with known problems.
    buttons->addButton(QDialogButtonBox::Cancel)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool confirmDiscProblems(const std::vector<TDiscProblem>& problems, QWidget* parent)
{
    // The dialog lives on the stack, so execDialog has to be done with it before this function
    // returns.
    TDiscCheckReport report(problems, parent);
    return execDialog(report);
}
