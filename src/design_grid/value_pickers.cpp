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


TValuePickers::TValuePickers(TPropertyGrid& grid)
    : QObject(&grid)
    , m_grid(grid)
{
    connect(&grid, &TPropertyGrid::editButtonPressed, this, &TValuePickers::pick);
}

void TValuePickers::pick(int row)
{
    const std::vector<TSheetRow> rows = m_grid.sheetRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const QString& label = rows[static_cast<size_t>(row)].label;
    if (label == u"Folder" || label == u"Pictures Folder")
        pickFolder(row);
    else if (label == u"Cursor" || label == u"File" || label == u"Avi File" || label == u"Movie" ||
             label == u"FileName")
        pickFile(row);
    else if (isColourRow(label))
        pickColour(row);
    else if (label == u"Font" || label == u"HotFont" || label == u"MouseDownFont")
        pickFont(row);
    else if (label == u"CommentText" || label == u"Text")
        pickText(row);
    else if (m_grid.currentValue(row).metaType() == QMetaType::fromType<TPicture>())
        pickPicture(row);
}

void TValuePickers::putIntoCell(int row, const QString& text)
{
    m_grid.setCellText(row, text);
    m_grid.finishEdit(row);
}

void TValuePickers::pickFile(int row)
{
    const std::vector<TSheetRow> rows = m_grid.sheetRows();
    const TSheetRow& cell = rows[static_cast<size_t>(row)];
    const bool browserFile =
        row > 0 && rows[static_cast<size_t>(row) - 1].label == u"Browser Style";
    if (const std::optional<QString> stored =
            pickStoredFile(m_grid.baseFolder(), fileFiltersOfRow(cell.label, browserFile),
                           cell.value, &m_grid))
        putIntoCell(row, *stored);
}

void TValuePickers::pickFolder(int row)
{
    if (const std::optional<QString> stored = pickStoredFolder(m_grid.baseFolder(), &m_grid))
        putIntoCell(row, *stored);
}

void TValuePickers::pickColour(int row)
{
    const TColor shown = colourFromText(m_grid.valueAt(row)).value_or(clBlack);
    if (const std::optional<TColor> colour = editColour(shown, &m_grid))
        putIntoCell(row, colourToText(*colour));
}

void TValuePickers::pickFont(int row)
{
    if (const std::optional<TFont> font =
            chooseFont(m_grid.currentValue(row).value<TFont>(), &m_grid))
        m_grid.storePicked(row, QVariant::fromValue(*font));
}

void TValuePickers::pickPicture(int row)
{
    const bool icon = m_grid.sheetRows()[static_cast<size_t>(row)].label == u"PageIcon";
    const std::optional<TPicture> picked =
        editImage(m_grid.currentValue(row).value<TPicture>(),
                  icon ? TImageLoadMode::Icons : TImageLoadMode::AllPictures, &m_grid);
    if (picked)
        m_grid.storePicked(row, QVariant::fromValue(*picked));
}

void TValuePickers::pickText(int row)
{
    const QVariant current = m_grid.currentValue(row);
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
    const int alignment =
        textToAlignment(m_grid.valueAt(m_grid.rowOf(QStringLiteral("Alignment"))));
    if (const std::optional<QStringList> edited = editContentLines(lines, alignment, &m_grid))
        m_grid.storePicked(row, *edited);
}
