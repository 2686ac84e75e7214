/*
 * Lets the user pick a location and type a name, and creates the folder before the dialog closes.
 * "&OK" leads to createAndClose instead of straight to accept, so a refused name or a failed
 * creation leaves the dialog open for another try. m_created is set just before accept and stays
 * empty until then.
 */
#include "create_folder_form.h"

#include "design_core/plain_name.h"
#include "folder_tree.h"
#include "services/message_service.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCreateFolderForm::TCreateFolderForm(const QString& startFolder, QWidget* parent)
    : QDialog(parent)
    , m_tree(new TFolderTree)
    , m_name(new QLineEdit(QStringLiteral("New Folder")))
{
    setObjectName(QStringLiteral("CreateFolderForm"));
    setWindowTitle(QStringLiteral("Create New Folder - CD Folder"));
    m_tree->addRoot(QDir::rootPath(), QDir::toNativeSeparators(QDir::rootPath()));
    // The tree covers the whole file system and the start folder is merely preselected; if it does
    // not exist, the tree is left at its root.
    if (QFileInfo(startFolder).isDir())
        m_tree->selectFolder(startFolder);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TCreateFolderForm::createAndClose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Folder Name: ")));
    nameRow->addWidget(m_name, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Folder Location")));
    layout->addWidget(m_tree, 1);
    layout->addLayout(nameRow);
    layout->addWidget(buttons);
    resize(360, 440);
}

void TCreateFolderForm::createAndClose()
{
    const QString name = m_name->text();
    // The name is checked before it is joined to the location, so a refused one never reaches
    // mkpath.
    if (!isPlainName(name)) {
        showInformation(QStringLiteral("\"%1\" cannot name a folder.").arg(name));
        return;
    }
    QString location = m_tree->chosenFolder();
    // Trailing separators are cut, but one character always remains: "/data//" becomes "/data",
    // while "/" stays as it is.
    while (location.size() > 1 && (location.endsWith(u'/') || location.endsWith(u'\\')))
        location.chop(1);
    const QString folder = QDir(location).filePath(name);
    // mkpath also succeeds when the folder is already there, so naming an existing folder closes
    // the dialog with that path.
    if (!QDir().mkpath(folder)) {
        showInformation(QStringLiteral("The folder %1 could not be created.")
                            .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    m_created = folder;
    accept();
}
