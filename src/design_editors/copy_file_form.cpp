/*
 * Wraps a folder tree in a dialog and returns the picked path together with whether it was
 * accepted. The mode and the existence of the start folder decide whether the tree is rooted at
 * that folder or at the file system's root. Browsing and path lookup are left to TFolderTree, and
 * the free selectFolder reads the choice after the dialog has ended.
 */
#include "copy_file_form.h"

#include "folder_tree.h"
#include "services/dialog_service.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCopyFileForm::TCopyFileForm(const QString& startFolder, TSelectFolderMode mode, QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel)
    , m_tree(new TFolderTree)
{
    setObjectName(QStringLiteral("CopyFileForm"));
    setWindowTitle(QStringLiteral("Select Folder"));
    m_label->setText(mode == TSelectFolderMode::CopyFile
                         ? QStringLiteral("Copy file to CD-ROM base Folder")
                         : QStringLiteral("Select Folder"));

    const bool startExists = QFileInfo(startFolder).isDir();
    // The tree gets the cleaned path, so "/cd/base/" becomes "/cd/base", while the caption shows
    // the text as it was passed.
    const QString cleanStart = QDir::cleanPath(startFolder);
    // A start folder that does not exist cannot serve as a root, so the other modes fall back to
    // the whole file system as well.
    if (mode == TSelectFolderMode::OpenProject || !startExists) {
        const QString prefix = mode == TSelectFolderMode::OpenProject
                                   ? QStringLiteral("Current CD-ROM base Folder [")
                                   : QStringLiteral("CD-ROM base Folder [");
        m_tree->addRoot(QDir::rootPath(), prefix + startFolder + u']');
        // The root has to be added first, because the search walks down from the first top-level
        // node.
        if (startExists)
            m_tree->selectFolder(cleanStart);
    } else {
        m_tree->addRoot(cleanStart, QStringLiteral("CD-ROM base Folder [") + startFolder + u']');
    }

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The label and the tree were created without a parent; the layout hands them to the dialog,
    // which then deletes them.
    layout->addWidget(m_label);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    resize(360, 420);
}

QTreeWidget& TCopyFileForm::tree() const
{
    return *m_tree;
}

QString TCopyFileForm::labelText() const
{
    return m_label->text();
}

QString TCopyFileForm::chosenFolder() const
{
    return m_tree->chosenFolder();
}

void TCopyFileForm::selectFolder(const QString& folder)
{
    m_tree->selectFolder(folder);
}

TFolderChoice selectFolder(const QString& startFolder, TSelectFolderMode mode, QWidget* parent)
{
    TCopyFileForm dialog(startFolder, mode, parent);
    // A cancel returns the default choice, even if a folder was selected in the tree.
    if (!execDialog(dialog))
        return {};
    return {true, dialog.chosenFolder()};
}
