#pragma once

#include <QList>

class QAction;
class QMainWindow;
class QWidget;
class QMenu;
class QUndoGroup;

// Every command of the main window's menus. The tool bars and the palette
// trigger the same actions, so that each command has one handler.
struct TDesignerActions {
    // File
    QAction* newProject;
    QAction* projectOptions;
    QAction* open;
    QAction* save;
    QAction* saveAndRun;
    QAction* cdIcon;
    QAction* buildDiscImage;
    QAction* exit;
    // Edit
    QAction* undo;
    QAction* redo;
    QAction* startAction;
    QAction* clickAction;
    QMenu* alignMenu;
    QMenu* sizeMenu;
    QAction* copy;
    QAction* paste;
    QAction* deleteObjects;
    QAction* clear;
    QAction* bringToFront;
    QAction* sendToBack;
    QAction* lock;
    QAction* clone;
    QAction* selectAll;
    // Ctrl/Shift + arrows, in no menu: Ctrl Up, Down, Right, Left, then Shift the same.
    QList<QAction*> nudges;
    // Page
    QAction* addPage;
    QAction* deletePage;
    QAction* previewPage;
    QAction* loadFromTemplate;
    // View
    QAction* viewToolbar;
    QAction* viewObjects;
    QAction* viewStatusbar;
    QAction* viewPropertyEditor;
    QAction* viewObjectTemplates;
    // Option
    QAction* displayGrid;
    QAction* snapToGrid;
    QAction* keepInForm;
    QAction* designSound;
    QAction* designHint;
    QAction* gridSize;
    QAction* gridColor;
    QAction* backColor;
    QAction* designColor;
    // Tools
    QAction* pageTemplateGroup;
    QList<QAction*> objectTemplateGroup;
    // Help
    QAction* help;
    QAction* technicSupport;
    QAction* homePage;
    QAction* whatsNew;
    QAction* about;
    QAction* templateConversion;
    // Objects: one per palette tool, Select ("None") first
    QMenu* objectsMenu;
};

// Builds the menu bar of the window with every action; undo and redo come
// from the group.
TDesignerActions createDesignerMenus(QMainWindow& window, QUndoGroup& undoGroup);

// Delete and Ctrl+A as an author expects them while the design surface has
// the focus, beside the menus' own keys; elsewhere text fields keep them.
void addDesignSurfaceKeys(QWidget& designArea, const TDesignerActions& actions);
