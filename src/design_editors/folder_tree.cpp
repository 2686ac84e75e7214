/*
 * Shows folders as nodes whose children are read from disk on first expansion. Each node carries
 * its path and a filled flag in its item data, and the itemExpanded signal leads to fillChildren.
 * Since that signal is handled during setExpanded, addRoot and selectFolder load a level simply by
 * expanding its node. Subfolder names pass through one filter, which keeps the project folder out
 * at each level below the root.
 */
#include "folder_tree.h"

#include <QDir>

namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int filledRole = Qt::UserRole + 1;

bool isProjectFolderName(const QString& name)
{
    return name.compare(QLatin1String("AutoRunSrc"), Qt::CaseInsensitive) == 0;
}

QStringList subfolderNames(const QString& path)
{
    QStringList names =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.removeIf(isProjectFolderName);
    return names;
}

QString nodePath(const QTreeWidgetItem& node)
{
    return node.data(0, pathRole).toString();
}

// A node's children are read when it is first expanded; until then it
// shows an expand mark, which goes if it has none.
QTreeWidgetItem* folderNode(const QString& path, const QString& text)
{
    auto* node = new QTreeWidgetItem(QStringList(text));
    node->setData(0, pathRole, path);
    // An unread node has no children yet and would otherwise show nothing to expand.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

} // namespace

TFolderTree::TFolderTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { fillChildren(*node); });
}

QString TFolderTree::chosenFolder() const
{
    const QTreeWidgetItem* node = currentItem();
    if (!node)
        node = topLevelItem(0);
    return node ? nodePath(*node) : QString();
}

void TFolderTree::addRoot(const QString& path, const QString& text)
{
    QTreeWidgetItem* root = folderNode(path, text);
    // The node must belong to the tree before it is expanded, as setExpanded has no effect on an
    // item without a view.
    addTopLevelItem(root);
    root->setExpanded(true);
}

void TFolderTree::fillChildren(QTreeWidgetItem& node)
{
    if (node.data(0, filledRole).toBool())
        return;
    // The flag is set even for an empty folder, so reopening a node neither reads it again nor
    // duplicates its children. Later changes on disk are not picked up.
    node.setData(0, filledRole, true);
    const QDir folder(nodePath(node));
    for (const QString& name : subfolderNames(folder.path()))
        node.addChild(folderNode(folder.filePath(name), name));
    if (node.childCount() == 0)
        node.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void TFolderTree::selectFolder(const QString& folder)
{
    QTreeWidgetItem* node = topLevelItem(0);
    if (!node)
        return;
    // The parts below the root, which is the start folder in the modes that
    // stay inside it.
    const QString root = QDir::cleanPath(nodePath(*node));
    const QString wanted = QDir::cleanPath(folder);
    // With root "/cd", "/cd/img/a" leaves "img/a", and the added separator keeps "/cdx" from
    // counting as inside. With root "/" the prefix would be "//", so the last case applies; the
    // leading slash then yields an empty part, which split skips.
    const QString below = wanted.startsWith(root + u'/') ? wanted.mid(root.size() + 1)
                          : wanted == root               ? QString()
                                                         : wanted;
    const QStringList parts = below.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // Expanding comes before the search because it is what reads the children.
        node->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i)
            if (node->child(i)->text(0) == part)
                next = node->child(i);
        // A part that is not shown, such as the filtered project folder, ends the walk, and the
        // deepest node reached is selected.
        if (!next)
            break;
        node = next;
    }
    setCurrentItem(node);
    scrollToItem(node);
}
