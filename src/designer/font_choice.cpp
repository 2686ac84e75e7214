/*
 * Runs Qt's own font dialog and writes the picked family, size and styles into a copy of the
 * initial font.
 */
#include "font_choice.h"

#include "services/dialog_service.h"

#include <QFontDialog>
#include <QFontInfo>

std::optional<TFont> chooseFont(const TFont& initial, QWidget* parent)
{
    QFontDialog dialog(initial.toQFont(), parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("Font"));
    if (!execDialog(dialog))
        return std::nullopt;
    const QFont chosen = dialog.currentFont();
    TFont font = initial;
    font.Name = chosen.family();
    // A font sized in pixels, say 16, is stored as Height -16; one sized in points reports
    // pixelSize -1 and goes through setSize.
    if (chosen.pixelSize() > 0)
        font.Height = -chosen.pixelSize();
    else
        font.setSize(qRound(chosen.pointSizeF()));
    font.Style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                 (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
    return font;
}
