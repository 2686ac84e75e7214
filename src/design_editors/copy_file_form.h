#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTreeWidget;
class TFolderTree;

// What the folder is picked for; the label and the tree's root follow.
enum class TSelectFolderMode {
    CopyFile = 1,     // a file is copied into the base folder: rooted at the start folder
    SelectFolder = 2, // a folder inside the base folder: rooted at the start folder
    OpenProject = 3,  // another base folder: the whole file system, the start folder selected
};

// The "Select Folder" dialog: a tree of folders, loaded as they are
// expanded, that never shows a project's own "AutoRunSrc" folder (any
// letter case), so that it cannot be picked.
class TCopyFileForm : public QDialog {
    Q_OBJECT
public:
    TCopyFileForm(const QString& startFolder, TSelectFolderMode mode, QWidget* parent = nullptr);

    QTreeWidget& tree() const;
    QString labelText() const;
    // The path of the selected node; the root's when none is selected.
    QString chosenFolder() const;
    // Opens the tree down to the folder and selects it, as far as the tree
    // reaches.
    void selectFolder(const QString& folder);

private:
    QLabel* m_label;
    TFolderTree* m_tree;
};

struct TFolderChoice {
    bool accepted = false;
    QString folder;
};

// Runs the dialog (through the dialog service); the folder is set only when
// "&OK" was pressed.
TFolderChoice selectFolder(const QString& startFolder, TSelectFolderMode mode,
                           QWidget* parent = nullptr);
