#pragma once

#include "edit_geometry.h"

#include <QList>

class QAction;
class QMainWindow;
class QWidget;
class QMenu;
class QUndoGroup;

// A menu item or key that runs one command of a family (align, size, nudge).
template <typename Command>
struct TCommandItem {
    Command command;
    QAction* action;
};
template <typename Command>
using TCommandItems = QList<TCommandItem<Command>>;

// The item of `items` that runs `command`; null when none does.
template <typename Command>
QAction* itemFor(const TCommandItems<Command>& items, Command command)
{
    for (const TCommandItem<Command>& item : items)
        if (item.command == command)
            return item.action;
    return nullptr;
}

// The items of Tools > Object Template Group.
struct TObjectTemplateActions {
    QAction* insertGroup;
    QAction* deleteGroup;
    QAction* addBackImage;
    QAction* addSelectedObject;
    QAction* deleteItem;
};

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
    QMenu* editMenu;
    QAction* undo;
    QAction* redo;
    QAction* startAction;
    QAction* clickAction;
    QMenu* alignMenu;
    TCommandItems<TAlignCommand> aligns;
    QMenu* sizeMenu;
    TCommandItems<TSizeCommand> sizes;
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
    TCommandItems<TNudge> nudges;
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
    TObjectTemplateActions objectTemplateGroup;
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
