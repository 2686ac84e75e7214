/*
 * Shows one tab per group folder but keeps a single item list, which is moved into whichever tab
 * becomes current. The items come from outside; this code reads back their selection and the
 * active group's path.
 */
#include "template_strip.h"

#include <QDir>
#include <QListWidget>
#include <QVBoxLayout>

TTemplateStrip::TTemplateStrip(QWidget* parent)
    : QTabWidget(parent)
    , m_items(new QListWidget(this))
{
    setObjectName(QStringLiteral("TemplateStrip"));
    m_items->setObjectName(QStringLiteral("TemplateItems"));
    m_items->setViewMode(QListView::IconMode);
    m_items->setIconSize(QSize(64, 48));
    m_items->setFlow(QListView::LeftToRight);
    m_items->setWrapping(false);
    m_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Items are dragged onto a page, never moved about in the list.
    m_items->setDragDropMode(QAbstractItemView::DragOnly);
    // Hidden until a tab takes it in, or it would lie loose on the empty strip.
    m_items->hide();
    connect(this, &QTabWidget::currentChanged, this, &TTemplateStrip::placeItemList);
}

void TTemplateStrip::listGroups(const QString& objectTemplateFolder)
{
    m_folder = objectTemplateFolder;
    const QStringList groups =
        QDir(objectTemplateFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& group : groups) {
        auto* tab = new QWidget;
        // `groupFolder` builds the path from this name, not from the tab's text.
        tab->setObjectName(group);
        // The layout must exist before `addTab`: the first tab added becomes current at once, and
        // `placeItemList` uses its layout.
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        addTab(tab, group);
    }
    if (count() > 0)
        setCurrentIndex(0);
    placeItemList();
}

void TTemplateStrip::placeItemList()
{
    QWidget* tab = currentWidget();
    if (!tab)
        return;
    // Adding the list here also takes it out of the previous tab.
    tab->layout()->addWidget(m_items);
    m_items->show();
}

QStringList TTemplateStrip::selectedItemFiles() const
{
    QStringList files;
    for (int row = 0; row < m_items->count(); ++row)
        if (m_items->item(row)->isSelected())
            files.append(m_items->item(row)->data(Qt::UserRole).toString());
    return files;
}

QString TTemplateStrip::groupFolder() const
{
    const QWidget* tab = currentWidget();
    return tab ? QDir(m_folder).filePath(tab->objectName()) : QString();
}
