#pragma once

#include "sheet_definition.h"

#include <vector>

struct A_CForm;

// What a sheet needs to know beyond its target.
struct TSheetContext {
    const A_CForm* page = nullptr; // the current page
    QStringList subPageNames;      // of the whole project
    bool objectSelected = false;   // false while the page sheet is shown
};

// A sheet's rows with the definition each one came from.
struct TFilledSheet {
    std::vector<TSheetRow> rows;
    std::vector<const TRowDefinition*> definitions;
};

// The rows of the sheet for the target as they stand now.
TFilledSheet fillSheet(const TSheetDefinition& sheet, const TGridTarget& target,
                       const TSheetContext& context);

// A pick list's entries: the fixed ones, or the current page's or project's.
QStringList pickListEntries(TPickList list, const TSheetContext& context);

// Gives the three rows below the action row at `head` the labels and cells
// that its action text calls for; true when the first of them changed its
// label.
bool shapeActionRows(std::vector<TSheetRow>& rows, size_t head, const TSheetContext& context);

// The "WebSite", "File" or "Folder" row for a Browser style; false for any
// other style, which has no such row.
bool browserContentRow(const QString& style, TSheetRow& row);
