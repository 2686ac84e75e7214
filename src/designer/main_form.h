#pragma once

#include "design_core/designer_folders.h"
#include "design_core/designer_settings.h"
#include "design_editing/designer_actions.h"
#include "project_opening.h"

#include <QMainWindow>
#include <QTimer>
#include <QUndoGroup>

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QSplitter;
class QTabWidget;
class TCommandToolBar;
class TDiscCheckReport;
class QMenu;
class TDesignPages;
class TEditForm;
class TEditMenu;
class TObjectList;
class TPageMenu;
class TPageTemplateMenu;
class TDesignerDocument;
class TInfoNewForm;
class TObjectPalette;
class TObjectTemplateMenu;
class TOptionMenu;
class TProjectOptionsForm;
class TStartAction;
class TPropertyPane;
class TSplashForm;
class TTemplateStrip;
struct TDiscProblem;
struct TNewProjectPage;

// How the designer was started.
struct TDesignerStart {
    QString executablePath;  // the running executable: its folder is the designer folder
    bool converting = false; // started to convert the templates; the window is never shown
    QString testRunSwitch;   // what the player copy is started with for a test run
    bool showSplash = true;
};

// The status bar's two panels, left to right.
enum class TStatusPanel {
    Heading,    // what the property grid shows
    BaseFolder, // the open project's base folder
};

// The designer's main window: menus, command tool bar, object palette,
// property pane, page tabs with the design area, template strip and status
// bar, around the open project (a TDesignerDocument).
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const TDesignerStart& start, QWidget* parent = nullptr);
    ~TMainForm() override;

    TDesignerDocument& document() const { return *m_document; }
    const TDesignerSettings& settings() const { return m_settings; }
    const TDesignerFolders& folders() const { return m_folders; }
    const TDesignerActions& actions() const { return m_actions; }

    TCommandToolBar& commandToolBar() const { return *m_commandToolBar; }
    TObjectPalette& palette() const { return *m_palette; }
    TPropertyPane& propertyPane() const { return *m_propertyPane; }
    QTabWidget& pageTabs() const { return *m_pageTabs; }
    QScrollArea& designArea() const { return *m_designArea; }
    TTemplateStrip& templateStrip() const { return *m_templateStrip; }
    QLabel& statusPanel(TStatusPanel panel) const
    {
        return panel == TStatusPanel::Heading ? *m_headingPanel : *m_folderPanel;
    }
    // The page tabs with the design windows; their selectionChanged signal
    // tells which page or objects the author works on.
    TDesignPages& designPages() const { return *m_designPages; }
    TEditMenu& editMenu() const { return *m_editMenu; }
    TObjectList& objectList() const { return *m_objectList; }
    TInfoNewForm& infoNewForm() const { return *m_infoNewForm; }
    // What the check found at the last save; beside the design area while open.
    TDiscCheckReport& discCheckReport() const { return *m_checkReport; }
    // "Project Options": the title and hint settings, one undoable change.
    void editProjectOptions();
    TStartAction& actionEditor() const { return *m_actionEditor; }
    // "&Start Action" of the current page.
    void editCurrentStartAction();
    // "&Click Action" of the one selected object; nothing without one.
    void editSelectedClickAction();
    // The first show has opened the start project.
    bool hasStarted() const { return m_started; }

    // The save prompt: false when the author cancels. With `dropOnNo` false,
    // "No" leaves the project modified, for a command that may yet keep it.
    bool askToSave(bool dropOnNo = true);
    // Brings the tab captions, the design area and the commands in line with
    // the project; most commands end with it.
    void refresh();
    // Makes the active tab's page the current page.
    void pageChanged();
    // The objects selected on the current page's design surface changed:
    // the property pane shows the sheet that fits.
    void selectionChanged(const QList<QWidget*>& selected);
    // Frees every page; the project is then empty.
    void closeProject();
    // Replaces the open project with the base folder's; when it cannot be
    // read, says why and keeps the open project. True when it was read.
    bool readProject(const QString& baseFolder);
    // Replaces the open project with a blank one in the base folder.
    void startBlankProject(const QString& baseFolder);

    void newProject();
    // The "New Project" wizard; `baseFolder` is the open project's, which
    // stays when the wizard is left there and holds its project.
    void runNewProjectWizard(const QString& baseFolder, const QString& proposedFolder);
    void openProject();
    // False when the project could not be written.
    bool save();
    void saveAndRun();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildClientArea();
    void connectCommands();
    void placeOnScreen();
    void paintWorkspace();
    void finishStart();
    void openStartProject();
    void makeNewProject(const QString& baseFolder, const std::vector<TNewProjectPage>& pages);
    void showCdIcon();
    void showWhatsNew(bool always);
    TDesignerSettings settingsToWrite() const;
    void setDocument(std::unique_ptr<TDesignerDocument> document);
    void showBaseFolder();
    void setViewToggles();
    void connectDesignSurface();
    void showSelection(TEditForm& form);
    void connectEditMenu();
    // The page named `pageName` becomes the current one and, when the name
    // is given, its object of that name the one selected.
    void goToObject(const QString& pageName, const QString& objectName);
    QString shownObjectName(const TDiscProblem& problem) const;

    TDesignerStart m_start;
    TDesignerFolders m_folders;
    TDesignerSettings m_settings;
    QUndoGroup m_undoGroup;
    TDesignerActions m_actions;
    TCommandToolBar* m_commandToolBar = nullptr;
    TObjectPalette* m_palette = nullptr;
    TPropertyPane* m_propertyPane = nullptr;
    QTabWidget* m_pageTabs = nullptr;
    QScrollArea* m_designArea = nullptr;
    TTemplateStrip* m_templateStrip = nullptr;
    QLabel* m_headingPanel = nullptr;
    QLabel* m_folderPanel = nullptr;
    TSplashForm* m_splash = nullptr;
    TInfoNewForm* m_infoNewForm = nullptr;
    TOptionMenu* m_optionMenu = nullptr;
    TProjectOptionsForm* m_projectOptions = nullptr;
    TDiscCheckReport* m_checkReport = nullptr;
    TStartAction* m_actionEditor = nullptr;
    std::unique_ptr<TDesignPages> m_designPages;
    TPageMenu* m_pageMenu = nullptr;
    TPageTemplateMenu* m_pageTemplateMenu = nullptr;
    QMenu* m_objectMenu = nullptr;
    TObjectList* m_objectList = nullptr;
    TEditMenu* m_editMenu = nullptr;
    TObjectTemplateMenu* m_objectTemplateMenu = nullptr;
    std::unique_ptr<TDesignerDocument> m_document;
    TUnreadProjects m_unreadProjects;
    QTimer m_startTimer;
    bool m_shown = false;
    bool m_started = false;
};
