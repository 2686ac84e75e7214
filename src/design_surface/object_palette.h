#pragma once

#include "objects/object_kinds.h"

#include <QToolBar>

#include <vector>

class QActionGroup;
class QButtonGroup;
class QMenu;
class QToolButton;

// The object palette: one check button per object kind and "Select", exactly
// one down, each paired with its item of the "Objects" menu. The chosen tool
// is the kind code of the object the next click on a page creates (0:
// Select).
class TObjectPalette : public QToolBar {
    Q_OBJECT
public:
    struct TTool {
        const char* hint;        // tool button hint ("Select" is its caption)
        const char* menuCaption; // "Objects" menu item
        int kind;
    };
    static const std::vector<TTool>& tools();
    // The tool that creates nothing: a click selects.
    static constexpr int selectTool = kindNone;

    // Fills `objectsMenu` with the tools' items.
    TObjectPalette(QMenu& objectsMenu, QWidget* parent = nullptr);

    int tool() const { return m_tool; }
    // Puts the tool's button down and checks its menu item.
    void chooseTool(int kind);

    QToolButton* button(int kind) const;
    QAction* menuItem(int kind) const;

private:
    int m_tool = selectTool;
    QButtonGroup* m_buttons;
    QActionGroup* m_items;
};
