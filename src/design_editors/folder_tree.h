#pragma once

#include <QTreeWidget>

// A tree of folders, each node read when it is first expanded, that never
// shows a project's own "AutoRunSrc" folder (any letter case).
class TFolderTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TFolderTree(QWidget* parent = nullptr);

    void addRoot(const QString& path, const QString& text);
    // The path of the selected node; the root's when none is selected.
    QString chosenFolder() const;
    // Opens the tree down to the folder and selects it, as far as the tree
    // reaches.
    void selectFolder(const QString& folder);

private:
    void fillChildren(QTreeWidgetItem& node);
};
