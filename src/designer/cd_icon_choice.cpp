#include "cd_icon_choice.h"

#include "command_tool_bar.h"
#include "controls/picture_control.h"
#include "design_editors/image_editor_form.h"
#include "design_grid/grid_edit_command.h"
#include "design_surface/edit_form.h"

#include <QUndoStack>

bool chooseCdIcon(A_CForm& page, QUndoStack& stack, TCdIconPicture& preview, QWidget* parent)
{
    TEditForm* form = editFormOf(page);
    if (!form)
        return false;
    const std::optional<TPicture> picked =
        editImage(form->pageIconImage().Picture, TImageLoadMode::Icons, parent);
    if (!picked)
        return false;
    const TGridTarget target = TGridTarget::ofPage(page);
    const TTargetState before = target.capture();
    form->setPageIcon(*picked);
    stack.push(new TGridEditCommand(target, QStringLiteral("CD Icon"), before, target.capture()));
    preview.showIcon(form->windowIconImage());
    return true;
}
