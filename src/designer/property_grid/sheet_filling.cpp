#include "sheet_filling.h"

#include "action_rows.h"
#include "storage/page_record.h"

#include <optional>

// The viewer and media lists belong to the current page and are empty without one, while the
// sub-page names come from the context and need no page.
QStringList pickListEntries(TPickList list, const TSheetContext& context)
{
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

bool browserContentRow(const QString& style, TSheetRow& row)
{
    if (style != u"WebSite" && style != u"File" && style != u"Folder")
        return false;
    row.label = style;
    row.kind = style == u"WebSite" ? TCellKind::Text : TCellKind::DialogOrTyped;
    row.pickList.clear();
    return true;
}

bool shapeActionRows(std::vector<TSheetRow>& rows, size_t head, const TSheetContext& context)
{
    // The last row touched is head + 3, so a head at index 4 needs at least 8 rows; with fewer
    // nothing is changed.
    if (head + 3 >= rows.size())
        return false;
    const bool onSubPage = context.page && isSubPageTab(context.page->TabName);
    const TActionRowShape shape = actionRowShape(rows[head].value, onSubPage);
    if (!shape.hasRows)
        return false;
    TSheetRow& file = rows[head + 1];
    // Compared before the label is overwritten, since the result tells the caller whether it
    // changed.
    const bool relabelled = file.label != shape.fileLabel;
    file.label = shape.fileLabel;
    file.kind = shape.fileKind;
    file.pickList = pickListEntries(shape.filePickList, context);
    rows[head + 2].kind = shape.parameterKind;
    TSheetRow& close = rows[head + 3];
    close.kind = shape.closeKind;
    close.pickList =
        close.kind == TCellKind::Choice ? pickListTexts(TPickList::Truth) : QStringList();
    return relabelled;
}

TFilledSheet fillSheet(const TSheetSpec& sheet, const void* target, const TSheetContext& context)
{
    TFilledSheet filled;
    const bool splashOrExit = context.page && isSplashOrExitTab(context.page->TabName);
    std::optional<size_t> actionHead;
    for (const TRowSpec& spec : sheet) {
        TSheetRow row{spec.label, spec.rule.render(target), spec.kind,
                      pickListEntries(spec.pickList, context)};
        if (spec.place == TRowPlace::BrowserContent) {
            const QString style = filled.rows.empty() ? QString() : filled.rows.back().value;
            if (!browserContentRow(style, row))
                continue;
        }
        if (spec.place == TRowPlace::SplashOnly && !splashOrExit) {
            row.kind = spec.kind == TCellKind::Choice ? TCellKind::Choice : TCellKind::ReadOnly;
            if (spec.kind == TCellKind::Choice)
                row.pickList.clear();
        }
        if (spec.place == TRowPlace::ActionHead)
            actionHead = filled.rows.size();
        if (spec.place == TRowPlace::ActionFile && actionHead) {
            // An action of no known kind has no rows below it.
            if (!actionRowShape(filled.rows[*actionHead].value, false).hasRows)
                break;
        }
        filled.rows.push_back(std::move(row));
        filled.specs.push_back(&spec);
    }
    if (actionHead && *actionHead + 3 < filled.rows.size())
        shapeActionRows(filled.rows, *actionHead, context);
    return filled;
}
