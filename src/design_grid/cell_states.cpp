#include "cell_states.h"

#include "action_rows.h"
#include "storage/page_record.h"

namespace {

// The value of the row that shows the field; empty when none does.
QString valueOfField(const TFilledSheet& sheet, const QString& field)
{
    for (size_t row = 0; row < sheet.rows.size(); ++row)
        if (sheet.definitions[row]->field == field)
            return sheet.rows[row].value;
    return {};
}

} // namespace

bool cellShowsDisabled(const TFilledSheet& sheet, int row, const TSheetContext& context)
{
    if (row < 0 || row >= static_cast<int>(sheet.rows.size()))
        return false;
    const auto at = [&](int r) {
        return r >= 0 ? sheet.rows[static_cast<size_t>(r)].value : QString();
    };
    const TRowDefinition& definition = *sheet.definitions[static_cast<size_t>(row)];
    const bool page = !context.objectSelected;
    const bool onSubPage = context.page && isSubPageTab(context.page->TabName);
    // The rows below an action row that its action does not let the author
    // change mean nothing for it.
    const auto unusedBy = [&](int head, TCellKind TActionRowShape::*kind) {
        const TActionRowShape shape = actionRowShape(at(head), onSubPage);
        return shape.hasRows && shape.*kind == TCellKind::ReadOnly;
    };
    switch (definition.place) {
    case TRowPlace::ActionFile:
        return unusedBy(row - 1, &TActionRowShape::fileKind);
    case TRowPlace::ActionParameter:
        return unusedBy(row - 2, &TActionRowShape::parameterKind);
    case TRowPlace::ActionClose:
        return unusedBy(row - 3, &TActionRowShape::closeKind);
    case TRowPlace::SplashOnly:
        return !(context.page && isSplashOrExitTab(context.page->TabName));
    default:
        break;
    }
    if (!page)
        return false;
    if (definition.field == u"Left" || definition.field == u"Top")
        return true;
    if (definition.field == u"NumPoints") {
        const QString shape = valueOfField(sheet, QStringLiteral("FormShape"));
        return shape != u"OutShape" && shape != u"InShape";
    }
    return false;
}
