/*
 * Assembles the designer's main window, wires its commands and runs its start and close. The
 * constructor builds the widgets, then the design pages on top of them, then the surface hooks, a
 * first document and last the command connections. The first show leads to finishStart, directly
 * or after the splash, which opens the start project and starts the timer for the news window.
 * Edits, undo steps and selection changes flow back into the object list, the command states and
 * the property pane. A converting run skips the start and the save prompt.
 */
#include "main_form.h"

#include "about_form.h"
#include "cd_icon_choice.h"
#include "command_tool_bar.h"
#include "controls/application_hints.h"
#include "design_core/designer_document.h"
#include "design_core/designer_icon.h"
#include "design_disc/disc_check_report.h"
#include "design_disc/disc_image_window.h"
#include "design_editing/edit_menu.h"
#include "design_editing/object_list.h"
#include "design_editing/page_menu.h"
#include "design_editors/project_options_form.h"
#include "design_editors/start_action.h"
#include "design_grid/property_grid.h"
#include "design_grid/property_pane.h"
#include "design_grid/stored_file_pick.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/object_palette.h"
#include "design_surface/resizer.h"
#include "design_templates/object_template_menu.h"
#include "design_templates/page_template_menu.h"
#include "design_templates/template_strip.h"
#include "help_menu.h"
#include "info_new_form.h"
#include "option_menu.h"
#include "project/project_error.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "splash_form.h"
#include "template_conversion/convert_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The window as designed, before it is placed on the screen.
constexpr QSize designedSize(897, 675);
// What the window leaves free below it on the screen, for a task bar.
constexpr int spaceBelow = 29;

} // namespace

// The order of the steps matters: the settings must be read before buildWindow hands them to the
// option menu, and the tabs and design area must exist before the design pages are made on them.
TMainForm::TMainForm(const TDesignerStart& start, QWidget* parent)
    : QMainWindow(parent)
    , m_start(start)
    , m_folders(designerFolders(QFileInfo(start.executablePath).absolutePath()))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quillmere"));
    setWindowIcon(designerIcon());
    resize(designedSize);
    // A converting run only packs the templates: no settings, no templates.
    if (!m_start.converting) {
        provideDefaultProject(m_folders);
        m_settings = readDesignerSettings(m_folders.settingsFile, m_folders.defaultProjectFolder);
    } else {
        // Needed in a converting run too, because the first document below is made in DefaultPath.
        m_settings.DefaultPath = m_folders.defaultProjectFolder;
    }
    buildWindow();
    if (!m_start.converting)
        m_templateStrip->listGroups(
            QDir(m_folders.designerFolder).filePath(QStringLiteral("Option/Objects")));
    paintWorkspace();
    placeOnScreen();
    m_designPages = std::make_unique<TDesignPages>(*m_pageTabs, *m_designArea);
    connectDesignSurface();
    // Comes before connectCommands, which connects the tab changes, so the tabs cannot call
    // pageChanged while no document is set.
    setDocument(std::make_unique<TDesignerDocument>(m_settings.DefaultPath, *m_designPages));
    connectCommands();
    // Fires once, 100 ms after finishStart starts it, so the news window opens from the event loop
    // when the start is over.
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(100);
    connect(&m_startTimer, &QTimer::timeout, this, [this] { showWhatsNew(false); });
}

// Defined here because the unique pointers need the complete types, which the header merely
// declares. m_document is declared after m_designPages and so is destroyed first, while the pages
// it was given still exist.
TMainForm::~TMainForm() = default;

void TMainForm::buildWindow()
{
    // The actions come first: the tool bar, the palette, the design area's keys and the option
    // menu are all built from them.
    m_actions = createDesignerMenus(*this, m_undoGroup);
    m_commandToolBar = new TCommandToolBar(m_actions, this);
    addToolBar(Qt::TopToolBarArea, m_commandToolBar);
    // Puts the palette on a row of its own below the command tool bar.
    addToolBarBreak();
    m_palette = new TObjectPalette(*m_actions.objectsMenu, this);
    addToolBar(Qt::TopToolBarArea, m_palette);
    setCentralWidget(buildClientArea());
    addDesignSurfaceKeys(*m_designArea, m_actions);
    constexpr int headingPanelWidth = 201;
    constexpr int folderPanelWidth = 200;
    m_headingPanel = new QLabel;
    m_headingPanel->setFixedWidth(headingPanelWidth);
    statusBar()->addWidget(m_headingPanel);
    // The base folder's panel grows with the window, so that a long path shows whole.
    m_folderPanel = new QLabel;
    m_folderPanel->setMinimumWidth(folderPanelWidth);
    statusBar()->addWidget(m_folderPanel, 1);
    m_splash = new TSplashForm(this);
    m_infoNewForm = new TInfoNewForm(this);
    m_optionMenu = new TOptionMenu(m_settings, m_actions, this);
    m_projectOptions = new TProjectOptionsForm(this);
    m_checkReport = new TDiscCheckReport(this);
    connect(m_checkReport, &TDiscCheckReport::problemChosen, this, &TMainForm::goToObject);
    m_actionEditor = new TStartAction(this);
    // The base folder is looked up at each call: no document exists yet at this point, and a later
    // project brings another folder.
    m_actionEditor->setBrowser([this](bool folder) {
        const QString& base = document().baseFolder();
        return folder ? pickStoredFolder(base, m_actionEditor)
                      : pickStoredFile(base, {}, QString(), m_actionEditor);
    });
    m_optionMenu->showChecks();
}

QWidget* TMainForm::buildClientArea()
{
    m_propertyPane = new TPropertyPane;
    // The heading panel is made after this method returns. The lambda reads the member when the
    // signal comes, so the heading must not change before buildWindow has created the panel.
    connect(m_propertyPane, &TPropertyPane::headingChanged, this,
            [this](const QString& heading) { m_headingPanel->setText(heading); });
    connect(&m_propertyPane->grid(), &TPropertyGrid::edited, this, &TMainForm::refresh);
    m_pageTabs = new QTabWidget;
    m_pageTabs->setObjectName(QStringLiteral("PageTabs"));
    m_designArea = new QScrollArea;
    m_designArea->setObjectName(QStringLiteral("DesignArea"));
    m_templateStrip = new TTemplateStrip;

    auto* right = new QSplitter(Qt::Vertical);
    right->setObjectName(QStringLiteral("TemplateSplitter"));
    right->addWidget(m_pageTabs);
    right->addWidget(m_templateStrip);
    // Extra height goes to the page tabs, while the template strip keeps its own.
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 0);
    right->setSizes(
        {designedSize.height() - TTemplateStrip::designedHeight, TTemplateStrip::designedHeight});

    auto* client = new QSplitter(Qt::Horizontal);
    client->setObjectName(QStringLiteral("ClientSplitter"));
    client->addWidget(m_propertyPane);
    client->addWidget(right);
    // Likewise in width: the property pane stays as it is and the right-hand side grows.
    client->setStretchFactor(0, 0);
    client->setStretchFactor(1, 1);
    client->setSizes(
        {TPropertyPane::designedWidth, designedSize.width() - TPropertyPane::designedWidth});
    return client;
}

void TMainForm::connectCommands()
{
    const TDesignerActions& a = m_actions;
    connect(a.newProject, &QAction::triggered, this, &TMainForm::newProject);
    connect(a.open, &QAction::triggered, this, &TMainForm::openProject);
    // The commands are refreshed whether or not the project could be written; save's result is not
    // used here.
    connect(a.save, &QAction::triggered, this, [this] {
        save();
        refresh();
    });
    connect(a.saveAndRun, &QAction::triggered, this, &TMainForm::saveAndRun);
    connect(a.buildDiscImage, &QAction::triggered, this,
            [this] { buildDiscImageOf(document(), this); });
    // The page is fetched when the command runs, and without a current page nothing happens.
    connect(a.cdIcon, &QAction::triggered, this, [this] {
        if (A_CForm* page = document().pages().currentPage)
            chooseCdIcon(*page, document().undoStack(), m_commandToolBar->cdIconPicture(), this);
    });
    connect(m_designPages.get(), &TDesignPages::mainPageIconChanged,
            &m_commandToolBar->cdIconPicture(), &TCdIconPicture::showIcon);
    // Closing goes through closeEvent, so leaving by the menu asks about unsaved work like any
    // other close.
    connect(a.exit, &QAction::triggered, this, &QWidget::close);
    connect(a.projectOptions, &QAction::triggered, this, &TMainForm::editProjectOptions);
    connect(a.startAction, &QAction::triggered, this, &TMainForm::editCurrentStartAction);
    connect(a.clickAction, &QAction::triggered, this, &TMainForm::editSelectedClickAction);
    setViewToggles();
    connect(m_optionMenu, &TOptionMenu::pageLookChanged, this, [this] {
        if (TEditForm* form = m_designPages->currentForm())
            form->applySettings();
    });
    connect(m_optionMenu, &TOptionMenu::workspaceColourChanged, this, &TMainForm::paintWorkspace);
    connect(a.help, &QAction::triggered, this, [this] { openHelpFile(m_folders.designerFolder); });
    connect(a.templateConversion, &QAction::triggered, this, [this] {
        TConvertForm conversion(this);
        conversion.setDesignerFolder(m_folders.designerFolder);
        execDialog(conversion);
    });
    connect(a.technicSupport, &QAction::triggered, this, &openSupportMail);
    connect(a.homePage, &QAction::triggered, this, &openHomePage);
    connect(a.whatsNew, &QAction::triggered, this, [this] { showWhatsNew(true); });
    connect(a.about, &QAction::triggered, this, [this] {
        TAboutForm about(this);
        execDialog(about);
    });
    // The choice is stored in memory first, so it holds for this session even when the settings
    // file cannot be written and the error is shown.
    connect(m_infoNewForm, &TInfoNewForm::confirmed, this, [this](bool showOnStart) {
        m_settings.Show = showOnStart;
        try {
            writeDesignerSettings(m_folders.settingsFile, settingsToWrite());
        } catch (const TProjectError& error) {
            showInformation(error.message());
        }
    });
    connect(m_pageTabs, &QTabWidget::currentChanged, this, &TMainForm::pageChanged);
    // A drop-down's items are to match the selection when it opens.
    for (QMenu* menu : {a.alignMenu, a.sizeMenu})
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::refresh);
    // The way into finishStart when the splash is shown; showEvent calls it directly otherwise.
    connect(m_splash, &TSplashForm::finished, this, &TMainForm::finishStart);
}

// The design windows: what they share with this window, the page commands
// and what a change of selection shows.
void TMainForm::connectDesignSurface()
{
    // The menu reuses the main menu's actions and submenus, so enabling, checking or triggering
    // one has the same effect in both places.
    m_objectMenu = new QMenu(this);
    m_objectMenu->setObjectName(QStringLiteral("ObjectMenu"));
    m_objectMenu->addActions({m_actions.startAction, m_actions.clickAction});
    m_objectMenu->addSeparator();
    m_objectMenu->addMenu(m_actions.alignMenu);
    m_objectMenu->addMenu(m_actions.sizeMenu);
    m_objectMenu->addSeparator();
    m_objectMenu->addActions({m_actions.copy, m_actions.paste, m_actions.deleteObjects,
                              m_actions.clear, m_actions.bringToFront, m_actions.sendToBack,
                              m_actions.lock, m_actions.clone, m_actions.selectAll});
    // The hooks let the design windows reach the palette and the template strip without knowing
    // this window. They run when needed, so each answer reflects the tool, files and group chosen
    // at that moment.
    TDesignContext& context = m_designPages->context();
    // Passed as a pointer to the member, so later changes of the settings show through without
    // being handed over again.
    context.settings = &m_settings;
    context.paletteTool = [this] { return m_palette->tool(); };
    // Using a palette tool puts the palette back to selecting, so each placement needs a fresh
    // choice of tool.
    context.toolUsed = [this] { m_palette->chooseTool(TObjectPalette::selectTool); };
    context.selectedTemplateFiles = [this] { return m_templateStrip->selectedItemFiles(); };
    context.templateGroupFolder = [this] { return m_templateStrip->groupFolder(); };
    // Compares identities: a drag counts as a template drag when it began in this strip's own
    // list.
    context.isTemplateDragSource = [this](const QObject* source) {
        return source == &m_templateStrip->itemList();
    };
    context.contextMenu = m_objectMenu;
    connect(m_designPages.get(), &TDesignPages::selectionChanged, this, &TMainForm::showSelection);
    // The document is given as a function because none is set yet, and because opening another
    // project replaces it; a stored reference would then dangle.
    m_pageMenu = new TPageMenu(
        *m_designPages, [this]() -> TDesignerDocument& { return document(); },
        [this] { pageChanged(); }, this);
    connect(m_actions.addPage, &QAction::triggered, m_pageMenu, &TPageMenu::addPage);
    connect(m_actions.deletePage, &QAction::triggered, m_pageMenu, &TPageMenu::deletePage);
    connect(m_actions.previewPage, &QAction::triggered, m_pageMenu, &TPageMenu::previewPage);
    // The object list used in the third function is created later, by connectEditMenu. That works
    // because the lambda reads the member when a command runs, not here.
    m_pageTemplateMenu = new TPageTemplateMenu(
        {*m_designPages, [this]() -> TDesignerDocument& { return document(); },
         [this] { pageChanged(); }, [this] { m_objectList->choose(TObjectList::pageEntry); },
         m_folders.designerFolder, this});
    // Joined afterwards because the page menu exists before the template menu that does this work
    // for it.
    m_pageMenu->setTemplatePageAdder(
        [this](TPageKind kind) { m_pageTemplateMenu->addPageFromTemplate(kind); });
    connect(m_actions.loadFromTemplate, &QAction::triggered, m_pageTemplateMenu,
            &TPageTemplateMenu::loadFromTemplate);
    connect(m_actions.pageTemplateGroup, &QAction::triggered, m_pageTemplateMenu,
            &TPageTemplateMenu::manageTemplates);
    connectEditMenu();
    m_objectTemplateMenu = new TObjectTemplateMenu(*m_templateStrip,
                                                   {[this] { return m_designPages->currentForm(); },
                                                    [this] { return document().baseFolder(); }},
                                                   this);
    m_objectTemplateMenu->connectActions(m_actions.objectTemplateGroup);
}

// The editing commands and the object list follow the current page, its
// selection and every step of the undo stack.
void TMainForm::connectEditMenu()
{
    // Must exist before the edit menu, which takes the list by reference.
    m_objectList = new TObjectList(m_propertyPane->objectList());
    m_editMenu = new TEditMenu(
        m_actions, *m_designPages, *m_objectList, [this] { return centralWidget()->size(); }, this);
    connect(m_editMenu, &TEditMenu::done, this, &TMainForm::refresh);
    connect(m_objectList, &TObjectList::chosen, this, &TMainForm::refresh);
    // A step done, undone or redone may add or remove objects. The list is therefore rebuilt
    // first, then matched to the selection, and the commands are updated last.
    connect(&m_undoGroup, &QUndoGroup::indexChanged, this, [this] {
        m_objectList->rebuild(m_designPages->currentForm());
        m_objectList->followSelection();
        m_editMenu->refreshAvailability();
    });
    for (QMenu* menu : {m_actions.editMenu, m_objectMenu})
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::refresh);
}

// One object: its properties; several: none in particular; none: the page's.
void TMainForm::showSelection(TEditForm& form)
{
    // A page in the background may report a change too; the pane, list and commands stay with the
    // current page. The test also covers the case of no current form, where the pointer is null.
    if (&form != m_designPages->currentForm())
        return;
    m_objectList->followSelection();
    m_editMenu->refreshAvailability();
    selectionChanged(form.selectedObjects());
}

void TMainForm::setViewToggles()
{
    // The link runs one way, from action to widget: hiding a part by other means does not uncheck
    // its action here.
    const std::pair<QAction*, QWidget*> toggles[] = {
        {m_actions.viewToolbar, m_commandToolBar},
        {m_actions.viewObjects, m_palette},
        {m_actions.viewStatusbar, statusBar()},
        {m_actions.viewPropertyEditor, m_propertyPane},
        // The strip's splitter handle goes with it.
        {m_actions.viewObjectTemplates, m_templateStrip},
    };
    for (const auto& [action, part] : toggles)
        connect(action, &QAction::toggled, part, &QWidget::setVisible);
}

// Top left of the screen, its whole width and all of its height but the space below.
void TMainForm::placeOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    // Without a screen the window keeps its designed 897 by 675.
    if (!screen)
        return;
    // Measured on the full geometry, with the space below taken off by hand: a 1920 by 1080 screen
    // gives a window of 1920 by 1051 at its top left corner.
    const QRect area = screen->geometry();
    resize(area.width(), area.height() - spaceBelow);
    move(area.topLeft());
}

void TMainForm::paintWorkspace()
{
    // Changes a copy of the area's palette, so its other colours are kept. It runs in the
    // constructor and again when the option menu reports a new workspace colour.
    QPalette workspace = m_designArea->palette();
    workspace.setColor(QPalette::Window, toQColor(m_settings.BackColor));
    m_designArea->setPalette(workspace);
    m_designArea->setBackgroundRole(QPalette::Window);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown, but the start may run just
    // once.
    if (m_shown || m_start.converting)
        return;
    // Set before finishStart, so that a further show event during the start cannot begin it again.
    m_shown = true;
    if (!m_start.showSplash) {
        finishStart();
        return;
    }
    // Modal without a loop of its own: the start goes on when it has faded out.
    m_splash->setWindowModality(Qt::ApplicationModal);
    m_splash->show();
}

void TMainForm::finishStart()
{
    m_optionMenu->showChecks();
    TApplicationHints& hints = TApplicationHints::instance();
    hints.HintPause = 500;
    hints.HintHidePause = 2000;
    // Starts from the current tool tip palette, so only the background colour changes.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, toQColor(clInfoBk));
    QToolTip::setPalette(tips);
    // The project is opened before the base folder is displayed and the commands are refreshed,
    // since both depend on it.
    openStartProject();
    showBaseFolder();
    m_startTimer.start();
    refresh();
    // Set last, so hasStarted turns true only after the start project has been dealt with and the
    // window refreshed.
    m_started = true;
}

// At start only when the author wants it; from the Help menu always. Never
// when the text is missing.
void TMainForm::showWhatsNew(bool always)
{
    // The setting is read when the timer fires, while the Help menu passes true and skips the
    // test.
    if (!always && !m_settings.Show)
        return;
    const QString file = QDir(m_folders.designerFolder).filePath(QStringLiteral("Info.rtf"));
    if (!m_infoNewForm->load(file))
        return;
    // Set at each opening, so a tick changed earlier but not confirmed with "Ok" is replaced by
    // the stored choice.
    m_infoNewForm->showOnStartBox().setChecked(m_settings.Show);
    m_infoNewForm->show();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Accepted at once: a converting run has no work by the author to ask about.
    if (m_start.converting) {
        event->accept();
        return;
    }
    // False means the author cancelled. The event is then ignored, which keeps the window open,
    // and the refresh brings the commands in line with whatever the prompt left.
    if (!askToSave()) {
        event->ignore();
        refresh();
        return;
    }
    event->accept();
    // The object list must learn of the closing before closeProject frees the pages whose objects
    // it lists.
    m_objectList->setClosing(true);
    closeProject();
}
