#include "option_menu.h"

#include "design_core/designer_settings.h"
#include "design_editing/designer_actions.h"
#include "design_editors/colour_choice.h"
#include "design_editors/design_color_form.h"
#include "design_editors/grid_form.h"
#include "services/dialog_service.h"

#include <QAction>
#include <QSpinBox>

namespace {

struct CheckOption {
    QAction* TDesignerActions::*action;
    bool TDesignerSettings::*setting;
};

constexpr CheckOption checkOptions[] = {
    {&TDesignerActions::displayGrid, &TDesignerSettings::DisplayGrid},
    {&TDesignerActions::snapToGrid, &TDesignerSettings::SnaptoGrid},
    {&TDesignerActions::keepInForm, &TDesignerSettings::KeepInForm},
    {&TDesignerActions::designSound, &TDesignerSettings::DesignSound},
    {&TDesignerActions::designHint, &TDesignerSettings::DesignHint},
};

} // namespace

TOptionMenu::TOptionMenu(TDesignerSettings& settings, const TDesignerActions& actions,
                         QWidget* dialogParent)
    : QObject(dialogParent)
    , m_settings(settings)
    , m_actions(actions)
    , m_dialogParent(dialogParent)
{
    for (const CheckOption& option : checkOptions)
        connect(actions.*option.action, &QAction::toggled, this, [this, option](bool checked) {
            m_settings.*option.setting = checked;
            Q_EMIT pageLookChanged();
        });
    connect(actions.gridSize, &QAction::triggered, this, &TOptionMenu::chooseGridSize);
    connect(actions.gridColor, &QAction::triggered, this, &TOptionMenu::chooseGridColour);
    connect(actions.backColor, &QAction::triggered, this, &TOptionMenu::chooseBackColour);
    connect(actions.designColor, &QAction::triggered, this, &TOptionMenu::chooseDesignColours);
}

void TOptionMenu::showChecks()
{
    for (const CheckOption& option : checkOptions)
        (m_actions.*option.action)->setChecked(m_settings.*option.setting);
}

void TOptionMenu::chooseGridSize()
{
    TGridForm dialog(m_settings.GridX, m_settings.GridY, m_dialogParent);
    if (!execDialog(dialog))
        return;
    m_settings.GridX = dialog.gridXBox().value();
    m_settings.GridY = dialog.gridYBox().value();
    Q_EMIT pageLookChanged();
}

void TOptionMenu::chooseGridColour()
{
    if (const std::optional<TColor> colour = chooseColour(m_settings.GridColor, m_dialogParent))
        m_settings.GridColor = *colour;
    Q_EMIT pageLookChanged();
}

void TOptionMenu::chooseBackColour()
{
    if (const std::optional<TColor> colour = chooseColour(m_settings.BackColor, m_dialogParent))
        m_settings.BackColor = *colour;
    Q_EMIT workspaceColourChanged();
}

void TOptionMenu::chooseDesignColours()
{
    TDesignColorForm dialog(m_settings.NColor, m_settings.MColor, m_settings.LColor,
                            m_dialogParent);
    if (!execDialog(dialog))
        return;
    m_settings.NColor = dialog.colour(TDesignColorForm::Normal);
    m_settings.MColor = dialog.colour(TDesignColorForm::Multi);
    m_settings.LColor = dialog.colour(TDesignColorForm::Locked);
    Q_EMIT pageLookChanged();
}
