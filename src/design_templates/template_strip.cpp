#include "template_strip.h"

#include "object_template_library.h"

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The hourglass for as long as the folder is read.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TTemplateStrip::TTemplateStrip(QWidget* parent)
    : QTabWidget(parent)
    , m_items(new QListWidget(this))
{
    setObjectName(QStringLiteral("TemplateStrip"));
    m_items->setObjectName(QStringLiteral("TemplateItems"));
    m_items->setViewMode(QListView::IconMode);
    m_items->setIconSize(templatePictureSize);
    m_items->setFlow(QListView::LeftToRight);
    m_items->setWrapping(false);
    m_items->setMovement(QListView::Static);
    m_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_items->setToolTip(QStringLiteral("Drag The Item To  The Current Page"));
    // Items are dragged onto a page, never moved about in the list.
    m_items->setDragEnabled(true);
    m_items->setDragDropMode(QAbstractItemView::DragOnly);
    m_items->hide();
    connect(this, &QTabWidget::currentChanged, this, &TTemplateStrip::showCurrentGroup);
}

void TTemplateStrip::listGroups(const QString& libraryFolder)
{
    m_folder = libraryFolder;
    const QSignalBlocker quiet(this);
    for (const QString& group : templateGroupNames(libraryFolder))
        appendTab(group);
    if (count() > 0)
        setCurrentIndex(0);
    showCurrentGroup();
}

void TTemplateStrip::appendTab(const QString& group)
{
    auto* tab = new QWidget;
    tab->setObjectName(group);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    addTab(tab, group);
}

QString TTemplateStrip::currentGroup() const
{
    return count() > 0 ? tabText(currentIndex()) : QString();
}

QString TTemplateStrip::groupFolder() const
{
    return count() > 0 ? QDir(m_folder).filePath(currentGroup()) : QString();
}

void TTemplateStrip::showCurrentGroup()
{
    QWidget* tab = currentWidget();
    if (!tab)
        return;
    const BusyCursor busy;
    tab->layout()->addWidget(m_items);
    m_items->show();
    m_items->clear();
    const QString folder = groupFolder();
    for (const QString& item : templateItemNames(folder))
        addItem(item, templateItemPicture(folder, item));
}

void TTemplateStrip::addItem(const QString& item, const QImage& picture)
{
    auto* entry = new QListWidgetItem(item, m_items);
    entry->setData(Qt::UserRole, QDir(groupFolder()).filePath(item));
    if (!picture.isNull())
        entry->setIcon(QIcon(QPixmap::fromImage(picture)));
}

void TTemplateStrip::addGroup(const QString& group)
{
    appendTab(group);
    // A first tab is current as it comes, and shown then.
    setCurrentIndex(count() - 1);
}

void TTemplateStrip::removeCurrentGroup()
{
    QWidget* tab = currentWidget();
    if (!tab)
        return;
    m_items->clear();
    m_items->hide();
    m_items->setParent(this);
    {
        const QSignalBlocker quiet(this);
        removeTab(currentIndex());
        delete tab;
        if (count() > 0)
            setCurrentIndex(0);
    }
    showCurrentGroup();
}

QStringList TTemplateStrip::itemNames() const
{
    QStringList names;
    for (int row = 0; row < m_items->count(); ++row)
        names.append(m_items->item(row)->text());
    return names;
}

QStringList TTemplateStrip::selectedItemFiles() const
{
    QStringList files;
    for (int row = 0; row < m_items->count(); ++row)
        if (m_items->item(row)->isSelected())
            files.append(m_items->item(row)->data(Qt::UserRole).toString());
    return files;
}

QListWidgetItem* TTemplateStrip::lastSelectedItem() const
{
    for (int row = m_items->count() - 1; row >= 0; --row)
        if (m_items->item(row)->isSelected())
            return m_items->item(row);
    return nullptr;
}
