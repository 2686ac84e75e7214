/*
 * Shows a list of problems in a modeless dialog and tells by a signal which one was
 * double-clicked. Each report() replaces the rows of the one before and also decides whether the
 * window is seen. A row carries the object's own name as hidden data beside the shown one, and
 * choose() sends that hidden name on.
 */
#include "disc_check_report.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels and the texts each row is made with.
enum Column { PageColumn, ObjectColumn, ProblemColumn };

// The object's own name, which the shown one need not be.
constexpr int objectNameRole = Qt::UserRole;

} // namespace

TDiscCheckReport::TDiscCheckReport(QWidget* parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("DiscCheckReport"));
    setWindowTitle(QStringLiteral("Build Check"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The project was saved, but the disc would not "
                                                "work as designed. Double-click a problem to "
                                                "go to its object."),
                                 this));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Object"),
                             QStringLiteral("Problem")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first two columns fit their contents and the last takes the width that remains.
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumWidth(560);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](const QTreeWidgetItem* item) { choose(item); });
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // A Close button has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TDiscCheckReport::report(const std::vector<TDiscProblem>& problems,
                              const TShownName& shownName)
{
    m_list->clear();
    for (const TDiscProblem& problem : problems) {
        // A problem without an object, one of the page as a whole, leaves the cell empty and
        // shownName is not called for it.
        auto* item = new QTreeWidgetItem(
            m_list, {problem.page, problem.object.isEmpty() ? QString() : shownName(problem),
                     problem.text});
        item->setData(ObjectColumn, objectNameRole, problem.object);
        // The column is cut where the window ends.
        item->setToolTip(ProblemColumn, problem.text);
    }
    // An empty list also closes a window still open from an earlier report.
    if (problems.empty()) {
        hide();
        return;
    }
    show();
    // Showing a window that is already visible does not bring it forward, so it is raised as well.
    raise();
}

void TDiscCheckReport::choose(const QTreeWidgetItem* item)
{
    // For a problem without an object the second argument is an empty string.
    if (item)
        Q_EMIT problemChosen(item->text(PageColumn),
                             item->data(ObjectColumn, objectNameRole).toString());
}
