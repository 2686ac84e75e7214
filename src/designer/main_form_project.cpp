// The main window's project commands: the save prompt, New, Open, Save,
// Save and Run, and the steps they share.
#include "main_form.h"

#include "command_tool_bar.h"
#include "design_core/designer_document.h"
#include "design_core/designer_icon.h"
#include "design_core/hint_settings_command.h"
#include "design_disc/disc_check_report.h"
#include "design_disc/player_files.h"
#include "design_editing/action_editing.h"
#include "design_editing/edit_menu.h"
#include "design_editing/object_list.h"
#include "design_editing/object_list_entry.h"
#include "design_editing/page_menu.h"
#include "design_editors/copy_file_form.h"
#include "design_editors/project_options_form.h"
#include "design_grid/property_grid.h"
#include "design_grid/property_pane.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_templates/new_project_form.h"
#include "design_templates/page_template_menu.h"
#include "platform/stored_path.h"
#include "project/page_name_lists.h"
#include "project/project_error.h"
#include "project_opening.h"
#include "project_saving.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "services/shell_service.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

bool TMainForm::askToSave(bool dropOnNo)
{
    if (!document().isModified())
        return true;
    const TMessageAnswer answer = messageService().show(
        QStringLiteral("Save changes to File?"), QStringLiteral("Information"),
        TMessageIcon::Information, TMessageButtons::YesNoCancel);
    if (answer == TMessageAnswer::Cancel)
        return false;
    if (answer == TMessageAnswer::No) {
        if (dropOnNo)
            document().markSaved();
        return true;
    }
    if (m_pageTabs->count() > 1) {
        m_pageTabs->setCurrentIndex(0);
        pageChanged();
    }
    // Work that could not be saved is not given up.
    return save();
}

void TMainForm::refresh()
{
    const A_CForm* page = document().pages().currentPage;
    if (page && page->Tab) {
        const int index = m_pageTabs->indexOf(page->Tab);
        if (index >= 0 && m_pageTabs->tabText(index) != page->PageName)
            m_pageTabs->setTabText(index, page->PageName);
    }
    m_designPages->fitDesignArea(page);
    m_editMenu->refreshAvailability();
}

void TMainForm::pageChanged()
{
    A_CForm* page = m_designPages->changePage(document().pages());
    if (!page)
        return;
    m_propertyPane->showPage(*page);
    m_objectList->rebuild(m_designPages->currentForm());
    m_objectList->followSelection();
    refresh();
}

void TMainForm::selectionChanged(const QList<QWidget*>& selected)
{
    if (A_CForm* page = document().pages().currentPage)
        m_propertyPane->showSelection(selected, *page);
}

void TMainForm::closeProject()
{
    const QSignalBlocker quiet(m_pageTabs);
    m_pageTabs->setEnabled(false);
    document().undoStack().clear();
    document().pages().clear();
    m_pageTabs->setEnabled(true);
}

bool TMainForm::readProject(const QString& baseFolder)
{
    std::unique_ptr<TDesignerDocument> read;
    QStringList withoutObjectFile;
    {
        const QSignalBlocker quiet(m_pageTabs);
        try {
            read = readDesignerProject(baseFolder, *m_designPages, withoutObjectFile);
        } catch (const TProjectError& error) {
            m_unreadProjects.remember(baseFolder, error.message());
            showInformation(error.message());
            return false;
        }
    }
    m_unreadProjects.forget(baseFolder);
    setDocument(std::move(read));
    if (!withoutObjectFile.isEmpty())
        showInformation(missingObjectFilesMessage(withoutObjectFile));
    return true;
}

void TMainForm::startBlankProject(const QString& baseFolder)
{
    {
        const QSignalBlocker quiet(m_pageTabs);
        closeProject();
    }
    setDocument(blankDesignerProject(baseFolder, *m_designPages));
    m_commandToolBar->cdIconPicture().showIcon(designerIconImage());
}

// The new project takes the place of the open one, whose pages go with it.
void TMainForm::setDocument(std::unique_ptr<TDesignerDocument> document)
{
    m_propertyPane->grid().setDocument(nullptr);
    {
        const QSignalBlocker quiet(m_pageTabs);
        m_document.swap(document);
        document.reset();
        m_pageTabs->setCurrentIndex(0);
    }
    m_designPages->context().undoStack = &m_document->undoStack();
    m_undoGroup.addStack(&m_document->undoStack());
    m_undoGroup.setActiveStack(&m_document->undoStack());
    m_propertyPane->grid().setDocument(m_document.get());
    connect(m_document.get(), &TDesignerDocument::modifiedChanged, this,
            &QWidget::setWindowModified);
    pageChanged();
    showBaseFolder();
}

// The title names the project too, so that two designers can be told apart.
void TMainForm::showBaseFolder()
{
    const QString folder = QDir::toNativeSeparators(document().baseFolder());
    m_folderPanel->setText(folder);
    setWindowTitle(QStringLiteral("Quillmere - %1[*]").arg(folder));
    setWindowModified(document().isModified());
}

void TMainForm::openStartProject()
{
    const QString baseFolder = m_settings.DefaultPath;
    if (!holdsProject(baseFolder)) {
        runNewProjectWizard(baseFolder, baseFolder);
        return;
    }
    if (!readProject(baseFolder)) {
        startBlankProject(baseFolder);
        return;
    }
    showCdIcon();
}

// The disc's icon when there is one and the project has its main page.
void TMainForm::showCdIcon()
{
    TCdIconPicture& picture = m_commandToolBar->cdIconPicture();
    const QString iconFile =
        resolveStoredPath(document().baseFolder(), QStringLiteral("\\AutoRun.ico"));
    const QImage icon(iconFile);
    if (QFileInfo(iconFile).isFile() && !icon.isNull() &&
        document().pages().findByTabName(QStringLiteral("MainPage")))
        picture.showIcon(icon);
    else
        picture.clearIcon();
}

void TMainForm::newProject()
{
    if (!askToSave()) {
        refresh();
        return;
    }
    runNewProjectWizard(document().baseFolder(), {});
}

// Every way out of the wizard leaves a project: the new one on "&OK", else
// the open one when its base folder holds it, else a blank main page.
void TMainForm::runNewProjectWizard(const QString& baseFolder, const QString& proposedFolder)
{
    TNewProjectForm wizard(
        {[this](TPageKind kind) { return m_pageTemplateMenu->chooseTemplate(kind); },
         [this](const TPageTemplateEntry& entry) {
             return m_pageTemplateMenu->checkTemplate(entry);
         }},
        this);
    wizard.folderEdit().setText(QDir::toNativeSeparators(proposedFolder));
    if (execDialog(wizard))
        makeNewProject(wizard.baseFolder(), wizard.pagesToMake());
    else if (!holdsProject(baseFolder))
        startBlankProject(baseFolder);
    refresh();
}

void TMainForm::makeNewProject(const QString& baseFolder,
                               const std::vector<TNewProjectPage>& newPages)
{
    {
        const QSignalBlocker quiet(m_pageTabs);
        closeProject();
    }
    auto made = std::make_unique<TDesignerDocument>(baseFolder, *m_designPages);
    {
        const QSignalBlocker quiet(m_pageTabs);
        TPageList& pages = made->pages();
        for (const TNewProjectPage& page : newPages) {
            // A template that went bad since it was checked gives its row a blank page.
            if (!page.fromTemplate ||
                !m_pageTemplateMenu->readTemplatePage(*page.fromTemplate, made->baseFolder(),
                                                      page.pageName, page.tabName, pages))
                TPageMenu::addBlankPage(pages, *m_designPages, page.pageName, page.tabName);
        }
        pages.subPageNames.clear();
    }
    setDocument(std::move(made));
    m_commandToolBar->cdIconPicture().showIcon(designerIconImage());
}

void TMainForm::openProject()
{
    // Changes the author gives up go only with the project: a folder that
    // cannot be read leaves it open as it was, still modified.
    if (!askToSave(false)) {
        refresh();
        return;
    }
    const TFolderChoice choice =
        selectFolder(document().baseFolder(), TSelectFolderMode::OpenProject, this);
    if (!choice.accepted) {
        refresh();
        return;
    }
    if (!holdsProject(choice.folder))
        runNewProjectWizard(choice.folder, choice.folder);
    else if (readProject(choice.folder))
        showCdIcon();
    showBaseFolder();
    refresh();
}

bool TMainForm::save()
{
    QStringList unsaved;
    try {
        m_unreadProjects.requireSavable(document().baseFolder());
        unsaved = saveProject(
            document(), {settingsToWrite(), m_folders.settingsFile, m_start.executablePath,
                         [this](const std::vector<TDiscProblem>& problems) {
                             m_checkReport->report(problems, [this](const TDiscProblem& problem) {
                                 return shownObjectName(problem);
                             });
                         }});
    } catch (const TProjectError& error) {
        showWarning(error.message());
        return false;
    }
    if (!unsaved.isEmpty())
        showWarning(QStringLiteral("The project was saved, but:\n") +
                    unsaved.join(QLatin1Char('\n')));
    return true;
}

namespace {

A_CForm* pageNamed(const TPageList& pages, const QString& pageName)
{
    for (int i = 0; i < pages.count(); ++i)
        if (pages.at(i).PageName == pageName)
            return &pages.at(i);
    return nullptr;
}

} // namespace

QString TMainForm::shownObjectName(const TDiscProblem& problem) const
{
    const A_CForm* page = pageNamed(document().pages(), problem.page);
    const TEditForm* form = page ? editFormOf(*page) : nullptr;
    const QWidget* object =
        form ? form->findChild<QWidget*>(problem.object, Qt::FindDirectChildrenOnly) : nullptr;
    return object ? commentNameOf(*object) : problem.object;
}

void TMainForm::goToObject(const QString& pageName, const QString& objectName)
{
    const A_CForm* page = pageNamed(document().pages(), pageName);
    if (!page || !page->Tab)
        return;
    m_pageTabs->setCurrentWidget(page->Tab);
    int entry = 0;
    for (int i = 1; !objectName.isEmpty() && i < m_objectList->box().count(); ++i)
        if (parseObjectListEntry(m_objectList->entryText(i)).name == objectName)
            entry = i;
    m_objectList->choose(entry);
    activateWindow();
}

// The next start opens the project open now.
TDesignerSettings TMainForm::settingsToWrite() const
{
    TDesignerSettings settings = m_settings;
    settings.DefaultPath = document().baseFolder();
    return settings;
}

void TMainForm::saveAndRun()
{
    // An edit in progress ends, and its value is kept, when its field loses the focus.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const bool saved = save();
    refresh();
    if (!saved)
        return;
    const QString player =
        QDir(document().baseFolder()).filePath(playerStartName());
    shellService().open(player, m_start.testRunSwitch);
}

void TMainForm::editProjectOptions()
{
    m_projectOptions->load(document().hintSettings());
    if (!execDialog(*m_projectOptions))
        return;
    auto change = std::make_unique<THintSettingsCommand>(document().hintSettings(),
                                                         m_projectOptions->edited());
    // OK without a change leaves the project unmodified.
    if (change->changesAnything())
        document().undoStack().push(change.release());
}

void TMainForm::editCurrentStartAction()
{
    if (A_CForm* page = document().pages().currentPage)
        editStartAction(*m_actionEditor, document(), *page);
}

void TMainForm::editSelectedClickAction()
{
    const TEditForm* form = m_designPages->currentForm();
    const QList<QWidget*> selected = form ? form->selectedObjects() : QList<QWidget*>();
    if (selected.size() == 1)
        editClickAction(*m_actionEditor, document(), *selected.front(), form->page());
}
