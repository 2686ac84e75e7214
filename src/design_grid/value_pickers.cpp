/*
 * Answers a press on a grid cell's "..." button by opening the dialog that fits the row and
 * handing the result back to the grid. The press arrives at pick, which sends the row to one
 * method per kind of value. Results then take one of two ways: files, folders and colours are
 * typed into the cell as text by putIntoCell, while fonts, pictures and texts go to the grid as
 * whole values through storePicked. Each dialog answers with an optional, and an empty one ends
 * the method before anything is written.
 */
#include "value_pickers.h"

#include "design_editors/color_form.h"
#include "design_editors/copy_file_form.h"
#include "design_editors/font_choice.h"
#include "design_editors/image_editor_form.h"
#include "design_editors/rich_text_box_form.h"
#include "design_editors/text_form.h"
#include "file_copy.h"
#include "file_filters.h"
#include "pick_lists.h"
#include "platform/stored_path.h"
#include "property_grid.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "sheet_definition.h"
#include "stored_file_pick.h"
#include "valuenames/value_names.h"


// The grid becomes the QObject parent and deletes this object with itself, so create it with new.
TValuePickers::TValuePickers(TPropertyGrid& grid)
    : QObject(&grid)
    , m_grid(grid)
{
    connect(&grid, &TPropertyGrid::editButtonPressed, this, &TValuePickers::pick);
}

void TValuePickers::pick(int row)
{
    switch (const TRowPicker picker = m_grid.pickerAt(row)) {
    case TRowPicker::None:
        return;
    case TRowPicker::Folder:
        return pickFolder(row);
    case TRowPicker::Colour:
        return pickColour(row);
    case TRowPicker::Font:
        return pickFont(row);
    case TRowPicker::Picture:
    case TRowPicker::PageIcon:
        return pickPicture(row, picker == TRowPicker::PageIcon);
    case TRowPicker::Text:
        return pickText(row);
    // The remaining kinds all name files and differ just in their filters. A new kind that is not
    // a file needs its own case, or it lands in the file dialog.
    default:
        return pickFile(row, picker);
    }
}

void TValuePickers::putIntoCell(int row, const QString& text)
{
    // The text has to be in the cell before the edit is finished, since finishing works on the
    // row's cell.
    m_grid.setCellText(row, text);
    m_grid.finishEdit(row);
}

void TValuePickers::pickFile(int row, TRowPicker picker)
{
    if (const std::optional<QString> stored = pickStoredFile(
            m_grid.baseFolder(), fileFiltersOf(picker), m_grid.valueAt(row), &m_grid))
        putIntoCell(row, *stored);
}

void TValuePickers::pickFolder(int row)
{
    if (const std::optional<QString> stored = pickStoredFolder(m_grid.baseFolder(), &m_grid))
        putIntoCell(row, *stored);
}

void TValuePickers::pickColour(int row)
{
    // A cell whose text is no colour opens the dialog on black; cancelling leaves that text as it
    // was.
    const TColor shown = colourFromText(m_grid.valueAt(row)).value_or(clBlack);
    if (const std::optional<TColor> colour = editColour(shown, &m_grid))
        putIntoCell(row, colourToText(*colour));
}

void TValuePickers::pickFont(int row)
{
    // A value that holds no font gives a default TFont here, so the dialog still has a start.
    if (const std::optional<TFont> font =
            chooseFont(m_grid.currentValue(row).value<TFont>(), &m_grid))
        m_grid.storePicked(row, QVariant::fromValue(*font));
}

void TValuePickers::pickPicture(int row, bool icon)
{
    const std::optional<TPicture> picked =
        editImage(m_grid.currentValue(row).value<TPicture>(),
                  icon ? TImageLoadMode::Icons : TImageLoadMode::AllPictures, &m_grid);
    if (picked)
        m_grid.storePicked(row, QVariant::fromValue(*picked));
}

void TValuePickers::pickText(int row)
{
    const QVariant current = m_grid.currentValue(row);
    // Tested before toStringList, because a QString also converts to a list of one line and would
    // then be stored back as a list.
    if (current.metaType() == QMetaType::fromType<QString>()) {
        if (const std::optional<QString> text = editCommentText(current.toString(), &m_grid))
            m_grid.storePicked(row, *text);
        return;
    }
    const QStringList lines = current.toStringList();
    if (m_grid.target().kind() == kindRichText) {
        if (const std::optional<QStringList> edited = editRichText(lines, &m_grid))
            m_grid.storePicked(row, *edited);
        return;
    }
    // The alignment comes from what the sheet's alignment row shows, so that the editor can lay
    // out the lines accordingly.
    const int alignment = textToAlignment(m_grid.valueAt(m_grid.rowOfList(TPickList::Alignment)));
    if (const std::optional<QStringList> edited = editContentLines(lines, alignment, &m_grid))
        m_grid.storePicked(row, *edited);
}
