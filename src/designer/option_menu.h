#pragma once

#include <QObject>

struct TDesignerActions;
struct TDesignerSettings;

// The "Option" menu: the design options as check items, the grid size, the
// grid, workspace and grab colours. They change the settings in memory
// only; a save writes them.
class TOptionMenu : public QObject {
    Q_OBJECT
public:
    TOptionMenu(TDesignerSettings& settings, const TDesignerActions& actions,
                QWidget* dialogParent);

    // Sets the check items from the settings.
    void showChecks();

    void chooseGridSize();
    void chooseGridColour();
    void chooseBackColour();
    void chooseDesignColours();

Q_SIGNALS:
    // The current page's design window takes the design settings again
    // (grid, snapping, keeping objects on the page, grab colours) and is
    // repainted.
    void pageLookChanged();
    // The workspace around the page takes BackColor.
    void workspaceColourChanged();

private:
    TDesignerSettings& m_settings;
    const TDesignerActions& m_actions;
    QWidget* m_dialogParent;
};
