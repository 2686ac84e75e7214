#pragma once

#include <QDialog>

class QLineEdit;
class TFolderTree;

// The "Create New Folder - CD Folder" dialog: a folder tree to choose where,
// and the new folder's name. "&OK" makes the folder with any missing
// parents; when it cannot be made the author is told and the dialog stays.
class TCreateFolderForm : public QDialog {
    Q_OBJECT
public:
    explicit TCreateFolderForm(const QString& startFolder, QWidget* parent = nullptr);

    TFolderTree& tree() const { return *m_tree; }
    QLineEdit& nameEdit() const { return *m_name; }
    // The folder made by "&OK".
    QString createdFolder() const { return m_created; }

    void createAndClose();

private:
    TFolderTree* m_tree;
    QLineEdit* m_name;
    QString m_created;
};
