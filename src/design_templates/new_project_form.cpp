/*
 * Runs the dialog that gathers a new project's base folder and its pages, one row per page kind.
 * The boxes of a row control what is enabled in it through updateRow(), and a page that is not
 * blank needs a template picked through the `choose` callback. confirm() closes the dialog only
 * when the folder and every checked row are in order; baseFolder() and pagesToMake() then give the
 * result. Both template callbacks may be unset.
 */
#include "new_project_form.h"

#include "design_editors/copy_file_form.h"
#include "design_editors/create_folder_form.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Group "Main" and item "Blue" show as "Main\Blue".
QString panelText(const TPageTemplateEntry& entry)
{
    return entry.group + u'\\' + entry.item;
}

} // namespace

// The member widgets start without a parent; adding them to the layouts gives them one, and the
// dialog then destroys them.
TNewProjectForm::TNewProjectForm(TTemplates templates, QWidget* parent)
    : QDialog(parent)
    , m_templates(std::move(templates))
    , m_folder(new QLineEdit)
    , m_selectFolder(new QPushButton(QStringLiteral("Select Folder...")))
    , m_createFolder(new QPushButton(QStringLiteral("Create New Folder...")))
    , m_allBlank(new QCheckBox(QStringLiteral("All Blank Page Checked")))
    , m_ok(new QPushButton(QStringLiteral("&OK")))
    , m_cancel(new QPushButton(QStringLiteral("&Cancel")))
{
    setObjectName(QStringLiteral("NewProjectForm"));
    setWindowTitle(QStringLiteral("New Project"));

    auto* folderGroup = new QGroupBox(QStringLiteral(
        "CD-ROM Base folder (All the files and sub folders in it will be burned to CD)"));
    auto* folderPicture = new QLabel;
    folderPicture->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    auto* folderRow = new QHBoxLayout(folderGroup);
    folderRow->addWidget(folderPicture);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_selectFolder);
    folderRow->addWidget(m_createFolder);

    auto* pagesGroup = new QGroupBox(QStringLiteral("Include Pages"));
    m_rowsBox = pagesGroup;
    auto* grid = new QGridLayout(pagesGroup);
    // The template panel's column takes the spare width.
    grid->setColumnStretch(3, 1);
    // The rows' captions are the template groups' names.
    for (TPageKind kind : {TPageKind::Main, TPageKind::Splash, TPageKind::Screen,
                           TPageKind::Agreement, TPageKind::Security, TPageKind::Exit})
        addRow(kind);
    auto* subPages = new QCheckBox(QStringLiteral("Sub Pages"));
    subPages->setEnabled(false);
    auto* subPagesNote =
        new QLabel(QStringLiteral("You can press Add Page BUTTON to create sub pages."));
    subPagesNote->setStyleSheet(QStringLiteral("color: grey; font-weight: bold;"));
    const int subRow = grid->rowCount();
    grid->addWidget(subPages, subRow, 0);
    grid->addWidget(subPagesNote, subRow, 1, 1, 3);
    // The first row's page box is always checked.
    m_rows.front().page->setEnabled(false);

    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_allBlank);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderGroup);
    layout->addWidget(pagesGroup, 1);
    layout->addLayout(buttons);

    connect(m_selectFolder, &QPushButton::clicked, this, &TNewProjectForm::selectFolder);
    connect(m_createFolder, &QPushButton::clicked, this, &TNewProjectForm::createFolder);
    connect(m_allBlank, &QCheckBox::toggled, this, &TNewProjectForm::setAllBlank);
    connect(m_ok, &QPushButton::clicked, this, &TNewProjectForm::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Needs the rows to exist, since it sets the starting state of each one.
    reset();
    resize(620, 400);
}

void TNewProjectForm::addRow(TPageKind kind)
{
    const QString tabName = tabNameOfKind(kind);
    TRow row;
    row.kind = kind;
    row.pageName = defaultPageName(tabName);
    row.tabName = tabName;
    row.page = new QCheckBox(TPageTemplateLibrary::groupOfKind(kind));
    row.blank = new QCheckBox(QStringLiteral("Blank Page"));
    row.selectTemplate = new QPushButton(QStringLiteral("Select Template..."));
    row.templatePanel = new QLabel;
    row.templatePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    row.templatePanel->setMinimumWidth(160);
    // The cast relies on the constructor giving m_rowsBox its grid before the first row is added.
    auto* grid = static_cast<QGridLayout*>(m_rowsBox->layout());
    const int line = grid->rowCount();
    grid->addWidget(row.page, line, 0);
    grid->addWidget(row.blank, line, 1);
    grid->addWidget(row.selectTemplate, line, 2);
    grid->addWidget(row.templatePanel, line, 3);
    // The handlers capture this index, not a reference to the row: m_rows may move its elements as
    // it grows, which would leave a reference dangling. The index is the place push_back() fills
    // below.
    const size_t index = m_rows.size();
    for (QCheckBox* box : {row.page, row.blank})
        connect(box, &QCheckBox::toggled, this, [this, index] { updateRow(m_rows[index]); });
    connect(row.selectTemplate, &QPushButton::clicked, this,
            [this, kind] { selectTemplate(kind); });
    m_rows.push_back(row);
}

// Afterwards Main, Splash and Screen are checked and blank, while Agreement, Security and Exit are
// unchecked; no row keeps a template.
void TNewProjectForm::reset()
{
    m_folder->clear();
    // Keeps the unticking below from running setAllBlank(), which would change the rows just
    // before the loop sets them.
    const QSignalBlocker quiet(m_allBlank);
    m_allBlank->setChecked(false);
    for (TRow& row : m_rows) {
        const bool first = row.kind == TPageKind::Main || row.kind == TPageKind::Splash ||
                           row.kind == TPageKind::Screen;
        row.chosen.reset();
        row.templatePanel->clear();
        row.page->setChecked(first);
        row.blank->setChecked(first);
        // Called directly because toggled is sent only when a box changes. In a new dialog the
        // Exit boxes are already unchecked, so no signal would come and its controls would stay
        // enabled.
        updateRow(row);
    }
}

// A kind without a row gets the first row, so the list must not be empty.
const TNewProjectForm::TRow& TNewProjectForm::row(TPageKind kind) const
{
    for (const TRow& row : m_rows)
        if (row.kind == kind)
            return row;
    return m_rows.front();
}

// With the page checked, the blank box is enabled, and the template button too if blank is off.
// With the page unchecked both are disabled, but the blank box keeps its tick for when the page
// comes back.
void TNewProjectForm::updateRow(TRow& row)
{
    row.blank->setEnabled(row.page->isChecked());
    row.selectTemplate->setEnabled(row.page->isChecked() && !row.blank->isChecked());
}

// Ticking includes every row as a blank page. Unticking leaves only Main included, no longer
// blank, so it then needs a template. Main's page box is skipped because it has to stay checked.
// The enabled states follow through the boxes' own signals.
void TNewProjectForm::setAllBlank(bool checked)
{
    for (TRow& row : m_rows) {
        if (row.kind != TPageKind::Main)
            row.page->setChecked(checked);
        row.blank->setChecked(checked);
    }
}

void TNewProjectForm::selectFolder()
{
    TCopyFileForm dialog(m_folder->text(), TSelectFolderMode::OpenProject, this);
    dialog.setWindowTitle(QStringLiteral("Select Directory"));
    // A cancelled dialog leaves the folder as it was. The path is shown with the platform's
    // separators, which baseFolder() turns back.
    if (execDialog(dialog))
        m_folder->setText(QDir::toNativeSeparators(dialog.chosenFolder()));
}

void TNewProjectForm::createFolder()
{
    TCreateFolderForm dialog(m_folder->text(), this);
    if (execDialog(dialog))
        m_folder->setText(QDir::toNativeSeparators(dialog.createdFolder()));
}

void TNewProjectForm::selectTemplate(TPageKind kind)
{
    for (TRow& row : m_rows) {
        if (row.kind != kind || !m_templates.choose)
            continue;
        // A choice that returns nothing keeps the template picked earlier.
        if (const std::optional<TPageTemplateEntry> entry = m_templates.choose(kind)) {
            row.chosen = entry;
            row.templatePanel->setText(panelText(*entry));
        }
    }
}

// Stops at the first problem and leaves the dialog open with its entries intact. The order is the
// folder, the Main page, then the rows from top to bottom.
void TNewProjectForm::confirm()
{
    if (!QFileInfo(baseFolder()).isDir()) {
        showInformation(QStringLiteral("The CD-ROM Base folder does not exists!"));
        return;
    }
    if (!m_rows.front().page->isChecked()) {
        showInformation(QStringLiteral("Main page  must Checked!"));
        return;
    }
    for (const TRow& row : m_rows) {
        // Pages left out or blank need no template, so one picked earlier is not checked for them.
        if (!row.page->isChecked() || row.blank->isChecked())
            continue;
        if (!row.chosen) {
            showInformation(
                QStringLiteral("Please check \"Blank Page\" or \"Select Template\"!  "));
            return;
        }
        // A refusal from the callback keeps the dialog open without a message from here.
        if (m_templates.check && !m_templates.check(*row.chosen))
            return;
    }
    accept();
}

QString TNewProjectForm::baseFolder() const
{
    return QDir::fromNativeSeparators(m_folder->text());
}

// Gives the pages in row order: straight after reset() that is Main, Splash and Screen, all
// without a template.
std::vector<TNewProjectPage> TNewProjectForm::pagesToMake() const
{
    std::vector<TNewProjectPage> pages;
    for (const TRow& row : m_rows) {
        if (!row.page->isChecked())
            continue;
        TNewProjectPage page{row.kind, row.pageName, row.tabName, std::nullopt};
        // Ticking blank does not erase a template picked before, so it is passed on only when the
        // box is off.
        if (!row.blank->isChecked())
            page.fromTemplate = row.chosen;
        pages.push_back(page);
    }
    return pages;
}
