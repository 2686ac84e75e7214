/*
 * Turns a sheet's definitions into the rows the grid shows for one target. `fillSheet` renders
 * each value in order, drops or locks rows that do not suit the page or an earlier row's value,
 * and lastly has `shapeActionRows` fit the three rows below the action. The result points into the
 * sheet passed in, which must therefore outlive it unchanged.
 */
#include "sheet_filling.h"

#include "action_rows.h"
#include "storage/page_record.h"

#include <optional>

QStringList pickListEntries(TPickList list, const TSheetContext& context)
{
    // Without a current page the three page lists come back empty; the sub-pages belong to the
    // project and do not need one.
    switch (list) {
    case TPickList::TextViewers:
        return context.page ? context.page->TextViewerNames : QStringList();
    case TPickList::PictureViewers:
        return context.page ? context.page->PictureViewerNames : QStringList();
    case TPickList::MediaObjects:
        return context.page ? context.page->MediaObjectNames : QStringList();
    case TPickList::SubPages:
        return context.subPageNames;
    default:
        return pickListTexts(list);
    }
}

// The comparison is case-sensitive, and on false `row` is left untouched. The rendered value is
// kept either way.
bool browserContentRow(const QString& style, TSheetRow& row)
{
    if (style != u"WebSite" && style != u"File" && style != u"Folder")
        return false;
    row.label = style;
    row.kind = style == u"WebSite" ? TCellKind::Text : TCellKind::DialogOrTyped;
    row.pickList.clear();
    row.picker = style == u"WebSite" ? TRowPicker::None
                 : style == u"File"  ? TRowPicker::WebFile
                                     : TRowPicker::Folder;
    return true;
}

bool shapeActionRows(std::vector<TSheetRow>& rows, size_t head, const TSheetContext& context)
{
    // The last row needed is `head + 3`: with the head at 2, six rows suffice and five do not.
    if (head + 3 >= rows.size())
        return false;
    const bool onSubPage = context.page && isSubPageTab(context.page->TabName);
    const TActionRowShape shape = actionRowShape(rows[head].value, onSubPage);
    if (!shape.hasRows)
        return false;
    TSheetRow& file = rows[head + 1];
    // Compared before the label is overwritten. False can also mean that nothing was shaped, or
    // that only cells changed.
    const bool relabelled = file.label != shape.fileLabel;
    file.label = shape.fileLabel;
    file.kind = shape.fileKind;
    file.pickList = pickListEntries(shape.filePickList, context);
    file.picker = shape.filePicker;
    rows[head + 2].kind = shape.parameterKind;
    TSheetRow& close = rows[head + 3];
    close.kind = shape.closeKind;
    close.pickList =
        close.kind == TCellKind::Choice ? pickListTexts(TPickList::Truth) : QStringList();
    return relabelled;
}

TFilledSheet fillSheet(const TSheetDefinition& sheet, const TGridTarget& target,
                       const TSheetContext& context)
{
    TFilledSheet filled;
    const bool splashOrExit = context.page && isSplashOrExitTab(context.page->TabName);
    std::optional<size_t> actionHead;
    for (const TRowDefinition& definition : sheet) {
        TSheetRow row{definition.label, definition.rule.render(target), definition.kind,
                      pickListEntries(definition.pickList, context), definition.rule.picker};
        // The style is read from the row filled just before, so the style row must stand directly
        // above this one.
        if (definition.place == TRowPlace::BrowserContent) {
            const QString style = filled.rows.empty() ? QString() : filled.rows.back().value;
            if (!browserContentRow(style, row))
                continue;
        }
        // A choice stays a choice but loses its entries; other kinds become read-only. Having no
        // page counts as not being on such a page.
        if (definition.place == TRowPlace::SplashOnly && !splashOrExit) {
            row.kind = definition.kind == TCellKind::Choice ? TCellKind::Choice : TCellKind::ReadOnly;
            if (definition.kind == TCellKind::Choice)
                row.pickList.clear();
        }
        // An index into the filled rows, which can lag behind the sheet's when a row was skipped.
        if (definition.place == TRowPlace::ActionHead)
            actionHead = filled.rows.size();
        if (definition.place == TRowPlace::ActionFile && actionHead) {
            // An action of no known kind has no rows below it.
            if (!actionRowShape(filled.rows[*actionHead].value, false).hasRows)
                break;
        }
        filled.rows.push_back(std::move(row));
        filled.definitions.push_back(&definition);
    }
    // Has to wait until the loop has added the three rows. After the early stop above, the head is
    // the last row and nothing is shaped.
    if (actionHead && *actionHead + 3 < filled.rows.size())
        shapeActionRows(filled.rows, *actionHead, context);
    return filled;
}
