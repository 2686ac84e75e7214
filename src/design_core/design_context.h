#pragma once

#include "designer_settings.h"

#include <QStringList>

#include <functional>

class QMenu;
class QObject;
class QUndoStack;

// What every design window shares with the main window: the designer's
// settings, the palette tool, the object context menu, the selected items
// of the template strip and the open project's undo stack.
struct TDesignContext {
    const TDesignerSettings* settings = nullptr;
    // The tool of the object palette (0: Select), and going back to Select
    // once an object is made with it.
    std::function<int()> paletteTool;
    std::function<void()> toolUsed;
    // Files of the template strip's selected items, in list order, and the
    // folder of their group.
    std::function<QStringList()> selectedTemplateFiles;
    std::function<QString()> templateGroupFolder;
    // Whether a drag comes from the template strip: only its items drop.
    std::function<bool(const QObject* dragSource)> isTemplateDragSource;
    QMenu* contextMenu = nullptr;
    // Null: changes are made at once, without a command to undo them.
    QUndoStack* undoStack = nullptr;
};
