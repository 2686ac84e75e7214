/*
 * Shows the page templates as one tab per group and lets the user pick one or, in Manage mode,
 * add, delete and rename them. A single list widget serves all tabs: showGroup() moves it to the
 * current page and refills it from the library. Each list item carries its entry's name and path,
 * from which entryOf() rebuilds the entry. Renaming is a chain: renameSelected() queues items,
 * renameNext() opens an editor, itemRenamed() checks and applies the caption, and renameEnded()
 * starts the next round. Code that alters items itself blocks the list's signals, so that
 * itemRenamed() hears only of the user's edits.
 */
#include "page_group_form.h"

#include "design_core/plain_name.h"
#include "services/message_service.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int entryPathRole = Qt::UserRole;
// The stored name stays apart from the caption, so the old name is still known after the user has
// typed a new one.
constexpr int entryItemRole = Qt::UserRole + 1;
constexpr int buttonColumnWidth = 95;
constexpr int buttonRightMargin = 10;

// The hourglass while a group folder is listed.
class TBusyCursor {
public:
    // Qt stacks override cursors, so each one set needs exactly one restore; the destructor gives
    // it on every way out.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QPushButton* columnButton(const QString& caption, QVBoxLayout& column)
{
    auto* button = new QPushButton(caption);
    // The column is 95 wide and keeps 10 free at its right, which leaves 85 for a button.
    button->setFixedWidth(buttonColumnWidth - buttonRightMargin);
    column.addWidget(button, 0, Qt::AlignLeft);
    return button;
}

} // namespace

TPageGroupForm::TPageGroupForm(const TPageTemplateLibrary& library, TPageKind kind,
                               TPageTemplateMode mode, QWidget* parent)
    : QDialog(parent)
    , m_library(library)
    , m_mode(mode)
    , m_tabs(new QTabWidget)
    , m_list(new QListWidget)
{
    setObjectName(QStringLiteral("PageGroupForm"));
    setWindowTitle(QStringLiteral("Page Template"));
    for (const QString& group : TPageTemplateLibrary::groups()) {
        // The page stays empty apart from its layout, which showGroup() needs to take in the
        // shared list.
        auto* page = new QWidget;
        page->setObjectName(group);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(2, 2, 2, 2);
        m_tabs->addTab(page, group);
    }
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize({TPageTemplateLibrary::pictureSide, TPageTemplateLibrary::pictureSide});
    // The cell exceeds the picture by 24 across and 28 down, which leaves room for the caption
    // under it.
    m_list->setGridSize(
        {TPageTemplateLibrary::pictureSide + 24, TPageTemplateLibrary::pictureSide + 28});
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click or a key opens no editor; renaming begins only through editItem() in
    // renameNext(), which ignores these triggers.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setObjectName(QStringLiteral("TemplateList"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, buttonRightMargin, 0);
    m_ok = columnButton(QStringLiteral("OK"), *column);
    m_cancel = columnButton(QStringLiteral("Cancel"), *column);
    m_previewButton = columnButton(QStringLiteral("Preview Page"), *column);
    m_addCurrentButton = columnButton(QStringLiteral("Add Current"), *column);
    m_delete = columnButton(QStringLiteral("Delete"), *column);
    m_rename = columnButton(QStringLiteral("Rename"), *column);
    column->addStretch();
    auto* columnWidget = new QWidget;
    columnWidget->setFixedWidth(buttonColumnWidth);
    // The buttons were created without a parent; setting the layout makes this widget their parent
    // and owner.
    columnWidget->setLayout(column);
    m_ok->setDefault(true);

    const bool manage = mode == TPageTemplateMode::Manage;
    m_cancel->setVisible(!manage);
    m_addCurrentButton->setVisible(manage);
    m_delete->setVisible(manage);
    m_rename->setVisible(manage);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(columnWidget);
    // Wide enough for the six tabs side by side.
    resize(780, 440);

    connect(m_ok, &QPushButton::clicked, this, &TPageGroupForm::chooseAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_previewButton, &QPushButton::clicked, this, &TPageGroupForm::previewSelected);
    connect(m_addCurrentButton, &QPushButton::clicked, this, &TPageGroupForm::addCurrent);
    connect(m_delete, &QPushButton::clicked, this, &TPageGroupForm::deleteLastSelected);
    connect(m_rename, &QPushButton::clicked, this, &TPageGroupForm::renameSelected);
    // This signal reports any change of an item's data, icon included, not just an edited caption,
    // hence the blockers wherever code sets data.
    connect(m_list, &QListWidget::itemChanged, this, &TPageGroupForm::itemRenamed);
    // The delegate commits the text before it closes the editor, so itemRenamed() has already run
    // by now. RevertModelCache is the hint for an edit that was cancelled, as with Escape.
    connect(m_list->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                renameEnded(hint == QAbstractItemDelegate::RevertModelCache);
            });
    connect(m_tabs, &QTabWidget::currentChanged, this, &TPageGroupForm::showGroup);

    const int tab = static_cast<int>(
        TPageTemplateLibrary::groups().indexOf(TPageTemplateLibrary::groupOfKind(kind)));
    // A sub page is made from main page templates only.
    if (kind == TPageKind::Sub && !manage)
        for (int i = 1; i < m_tabs->count(); ++i)
            m_tabs->setTabEnabled(i, false);
    {
        // Tab 0 is current from the start, so choosing it would emit no currentChanged, while
        // another tab would. Blocking the signal and calling showGroup() directly fills the list
        // exactly once in both cases.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    showGroup(tab);
}

QString TPageGroupForm::shownGroup() const
{
    // value() gives an empty name when no tab is current, where at() would fail.
    return TPageTemplateLibrary::groups().value(m_tabs->currentIndex());
}

QListWidgetItem* TPageGroupForm::itemOf(const QString& item) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(entryItemRole).toString() == item)
            return m_list->item(i);
    return nullptr;
}

void TPageGroupForm::showGroup(int index)
{
    const TBusyCursor busy;
    // Adding the list to this page's layout also takes it away from the page that held it before.
    if (QWidget* page = m_tabs->widget(index))
        page->layout()->addWidget(m_list);
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const TPageTemplateEntry& entry : m_library.entries(shownGroup()))
        addItem(entry);
}

void TPageGroupForm::addItem(const TPageTemplateEntry& entry)
{
    // A blocker restores the state it found, so within showGroup() the signals stay blocked after
    // this one ends.
    const QSignalBlocker quiet(m_list);
    auto* item = new QListWidgetItem(entry.item, m_list);
    item->setData(entryPathRole, entry.path);
    item->setData(entryItemRole, entry.item);
    const QImage picture = m_library.picture(entry);
    if (!picture.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(picture)));
    if (m_mode == TPageTemplateMode::Manage)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
}

TPageTemplateEntry TPageGroupForm::entryOf(const QListWidgetItem& item) const
{
    // The group is not stored in the item: the list holds only the shown group's items, so the
    // current tab tells it.
    return {shownGroup(), item.data(entryItemRole).toString(), item.data(entryPathRole).toString()};
}

QList<TPageTemplateEntry> TPageGroupForm::shownEntries() const
{
    QList<TPageTemplateEntry> entries;
    for (int i = 0; i < m_list->count(); ++i)
        entries.append(entryOf(*m_list->item(i)));
    return entries;
}

void TPageGroupForm::chooseAndClose()
{
    // In Manage mode OK merely closes the dialog, and m_chosen stays as it was.
    if (m_mode == TPageTemplateMode::Manage) {
        accept();
        return;
    }
    // Several items can be selected; the first in list order is taken. With none selected the
    // dialog ends as rejected.
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected()) {
            m_chosen = entryOf(*m_list->item(i));
            accept();
            return;
        }
    reject();
}

void TPageGroupForm::previewSelected()
{
    if (!m_preview)
        return;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected())
            m_preview(entryOf(*m_list->item(i)));
}

void TPageGroupForm::addCurrent()
{
    if (!m_addCurrent)
        return;
    // The free name is sought among the items of the shown group only; an empty result means that
    // none is left.
    const QString name = TPageTemplateLibrary::nextFreeItemName(shownEntries());
    if (name.isEmpty()) {
        showInformation(
            QStringLiteral("The group \"%1\" has no free template name.").arg(shownGroup()));
        return;
    }
    TPageTemplateEntry entry;
    m_library.entryOf(shownGroup(), name, entry);
    // The callback does the storing, and the list grows only when it reports success.
    if (m_addCurrent(entry))
        addItem(entry);
}

void TPageGroupForm::deleteLastSelected()
{
    // Walking from the end and returning after one hit deletes a single item per press: with items
    // 2 and 5 selected, 5 goes first and 2 stays.
    for (int i = m_list->count() - 1; i >= 0; --i) {
        QListWidgetItem* item = m_list->item(i);
        if (!item->isSelected())
            continue;
        const TPageTemplateEntry entry = entryOf(*item);
        if (!m_library.remove(entry))
            showInformation(QStringLiteral("The page template \"%1\\%2\" could not be deleted.")
                                .arg(entry.group, entry.item));
        delete item;
        return;
    }
}

void TPageGroupForm::renameSelected()
{
    if (m_mode != TPageTemplateMode::Manage)
        return;
    m_toRename.clear();
    // The selection is queued before any editor opens, so what happens to it during the edits does
    // not change which items get their turn.
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected())
            m_toRename.append(m_list->model()->index(i, 0));
    renameNext();
}

void TPageGroupForm::renameNext()
{
    // Each round starts clean. Entries that are no longer valid are passed over, and an empty
    // queue leaves m_renaming invalid, which ends the chain.
    m_renaming = QPersistentModelIndex();
    m_renamed = false;
    while (!m_toRename.isEmpty() && !m_renaming.isValid())
        m_renaming = m_toRename.takeFirst();
    if (m_renaming.isValid())
        m_list->editItem(m_list->item(m_renaming.row()));
}

// An edit that ends with the caption it began with names an item that
// exists: the edited one.
void TPageGroupForm::renameEnded(bool reverted)
{
    // An editor closing outside a rename round is ignored.
    if (!m_renaming.isValid())
        return;
    const QListWidgetItem* item = m_list->item(m_renaming.row());
    // An unchanged caption emits no itemChanged and leaves m_renamed false: confirming "Page1" as
    // "Page1" brings the message, while cancelling the edit does not.
    if (!m_renamed && !reverted && item && !item->text().trimmed().isEmpty())
        showError(QStringLiteral("This name exists."));
    // The editor is still closing: the next one opens after it.
    QTimer::singleShot(0, this, &TPageGroupForm::renameNext);
}

void TPageGroupForm::itemRenamed(QListWidgetItem* item)
{
    // Set before the checks below, so a refused name gets its message here and not a second one
    // from renameEnded().
    if (m_renaming.isValid() && m_renaming.row() == m_list->row(item))
        m_renamed = true;
    // Only the caption has changed so far; the roles still give the old name and path.
    const TPageTemplateEntry entry = entryOf(*item);
    const QString name = item->text();
    const auto keepName = [this, item, &entry] {
        // Without the blocker, putting the old caption back would call this method again.
        const QSignalBlocker quiet(m_list);
        item->setText(entry.item);
    };
    // A blank caption is undone without a message.
    if (name == entry.item || name.trimmed().isEmpty()) {
        keepName();
        return;
    }
    bool exists = false;
    // The edited item already bears the new caption, so it must be left out of the comparison.
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i) != item && m_list->item(i)->text() == name)
            exists = true;
    if (exists) {
        keepName();
        showError(QStringLiteral("This name exists."));
        return;
    }
    // The name is to become part of a path, so it is checked before the library is asked to
    // rename.
    if (!isPlainName(name)) {
        keepName();
        showError(
            QStringLiteral("\"%1\" cannot name a page template: it may not be \".\" or \"..\" "
                           "nor hold \"/\" or \"\\\".")
                .arg(name));
        return;
    }
    const TPageTemplateEntry renamed = m_library.rename(entry, name);
    const QSignalBlocker quiet(m_list);
    // The roles must follow the rename, or a later preview, deletion or rename would still use the
    // old path.
    item->setData(entryPathRole, renamed.path);
    item->setData(entryItemRole, renamed.item);
}
