/*
 * Lets the user pick a folder from a tree that is read from disk level by level. The constructor
 * chooses the root from the mode and from whether the start folder exists, then may walk down to
 * that folder. Expanding a node fires a signal that fills it, and the walk relies on the same
 * signal to find the next level. The free function runs the dialog and returns the chosen path.
 */
#include "select_folder_dialog.h"

#include "services/dialog_service.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A node carries its path and a mark that its children have been read, both in column 0.
constexpr int pathRole = Qt::UserRole;
constexpr int filledRole = Qt::UserRole + 1;

bool isProjectFolderName(const QString& name)
{
    return name.compare(QLatin1String("AutoRunSrc"), Qt::CaseInsensitive) == 0;
}

QStringList subfolderNames(const QString& path)
{
    // A folder that is missing or cannot be read gives an empty list, so its node simply ends up
    // without an expand mark.
    QStringList names =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Folders of this name are left out at every level of the tree, so they cannot be picked.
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
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

} // namespace

TCopyFileForm::TCopyFileForm(const QString& startFolder, TSelectFolderMode mode, QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel)
    , m_tree(new QTreeWidget)
{
    setObjectName(QStringLiteral("CopyFileForm"));
    setWindowTitle(QStringLiteral("Select Folder"));
    m_label->setText(mode == TSelectFolderMode::CopyFile
                         ? QStringLiteral("Copy file to CD-ROM base Folder")
                         : QStringLiteral("Select Folder"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Connected before `addRoot` and `selectFolder` run: both expand nodes and need the children
    // to be there at once.
    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { fillChildren(*node); });

    const bool startExists = QFileInfo(startFolder).isDir();
    const QString cleanStart = QDir::cleanPath(startFolder);
    // Opening a project, or a start folder that does not exist, shows the whole file system;
    // otherwise the start folder is the root and the user cannot leave it. The root's text names
    // the start folder in both cases, even where the node's path is the file system root.
    if (mode == TSelectFolderMode::OpenProject || !startExists) {
        const QString prefix = mode == TSelectFolderMode::OpenProject
                                   ? QStringLiteral("Current CD-ROM base Folder [")
                                   : QStringLiteral("CD-ROM base Folder [");
        addRoot(QDir::rootPath(), prefix + startFolder + u']');
        if (startExists)
            selectFolder(cleanStart);
    } else {
        addRoot(cleanStart, QStringLiteral("CD-ROM base Folder [") + startFolder + u']');
    }

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    resize(360, 420);
}

QString TCopyFileForm::labelText() const
{
    return m_label->text();
}

QString TCopyFileForm::chosenFolder() const
{
    const QTreeWidgetItem* node = m_tree->currentItem();
    // With nothing selected, the root counts as the choice.
    if (!node)
        node = m_tree->topLevelItem(0);
    return node ? nodePath(*node) : QString();
}

void TCopyFileForm::addRoot(const QString& path, const QString& text)
{
    QTreeWidgetItem* root = folderNode(path, text);
    m_tree->addTopLevelItem(root);
    // An item can be expanded only once it belongs to a tree, so this comes after adding it. It
    // fills the first level.
    root->setExpanded(true);
}

void TCopyFileForm::fillChildren(QTreeWidgetItem& node)
{
    // Collapsing and expanding again must not add the children twice. Folders created after the
    // first reading therefore do not appear.
    if (node.data(0, filledRole).toBool())
        return;
    node.setData(0, filledRole, true);
    const QDir folder(nodePath(node));
    for (const QString& name : subfolderNames(folder.path()))
        node.addChild(folderNode(folder.filePath(name), name));
    if (node.childCount() == 0)
        node.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void TCopyFileForm::selectFolder(const QString& folder)
{
    QTreeWidgetItem* node = m_tree->topLevelItem(0);
    // The parts below the root, which is the start folder in the modes that
    // stay inside it.
    const QString root = QDir::cleanPath(nodePath(*node));
    const QString wanted = QDir::cleanPath(folder);
    // Under the root "/data", "/data/img/x" leaves "img/x". For the root "/" the prefix would be
    // "//", which does not match, so the whole path is kept; the empty part before its first slash
    // is skipped below, and "/home/a" gives "home" and "a".
    const QString below = wanted.startsWith(root + u'/') ? wanted.mid(root.size() + 1)
                          : wanted == root               ? QString()
                                                         : wanted;
    const QStringList parts = below.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // Fills the node through `itemExpanded`, so the loop below has children to search.
        node->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i)
            if (node->child(i)->text(0) == part)
                next = node->child(i);
        // A part that the tree does not list, such as a project folder, ends the walk; the deepest
        // folder found so far is selected.
        if (!next)
            break;
        node = next;
    }
    m_tree->setCurrentItem(node);
    m_tree->scrollToItem(node);
}

TFolderChoice selectFolder(const QString& startFolder, TSelectFolderMode mode, QWidget* parent)
{
    TCopyFileForm dialog(startFolder, mode, parent);
    if (!execDialog(dialog))
        return {};
    return {true, dialog.chosenFolder()};
}
