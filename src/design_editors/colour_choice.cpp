/*
 * Opens a colour dialog on the given colour, converting from TColor to QColor and back on
 * acceptance.
 */
#include "colour_choice.h"

#include "services/dialog_service.h"

#include <QColorDialog>

std::optional<TColor> chooseColour(TColor initial, QWidget* parent)
{
    QColorDialog dialog(toQColor(initial), parent);
    dialog.setWindowTitle(QStringLiteral("Color"));
    if (!execDialog(dialog))
        return std::nullopt;
    return fromQColor(dialog.currentColor());
}
