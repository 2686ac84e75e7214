#include "cell_states.h"

#include "action_rows.h"
#include "storage/page_record.h"

namespace {

bool isOneOf(const QString& action, std::initializer_list<const char*> actions)
{
    const QString offered = offeredAction(action);
    return std::any_of(actions.begin(), actions.end(),
                       [&](const char* a) { return offered == QLatin1String(a); });
}

} // namespace

bool cellShowsDisabled(const std::vector<TSheetRow>& rows, int row, const TSheetContext& context)
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return false;
    const auto at = [&](int r) { return r >= 0 ? rows[static_cast<size_t>(r)].value : QString(); };
    const QString& label = rows[static_cast<size_t>(row)].label;
    const bool page = !context.objectSelected;
    const bool onSubPage = context.page && isSubPageTab(context.page->TabName);
    // The "File", "Url" and "Email" tests start at the sixth row, so that the
    // Browser's own "File" row is never taken for an action row.
    const bool actionRange = row >= 5;
    if (label == u"File" && actionRange)
        return isOneOf(at(row - 1), {"None", "Exit", "Stop Sound", "StopAll Sound", "Minimize"});
    if (label == u"Url" && actionRange)
        return !isOneOf(at(row - 1), {"Visit Website"});
    if (label == u"Email" && actionRange)
        return !isOneOf(at(row - 1), {"Send Email"});
    if (label == u"SubPage")
        return !isOneOf(at(row - 1), {"Show SubPage"});
    if (label == u"Parameter")
        return !isOneOf(at(row - 2), {"Open File"});
    if (label == u"Close") {
        const QString action = at(row - 3);
        if (isOneOf(action, {"Exit"}))
            return !onSubPage;
        return isOneOf(action, {"None", "Play Sound", "Show SubPage", "Play", "Stop", "Stop Sound",
                                "StopAll Sound", "Next", "Pause", "Previous", "First/Back",
                                "Last/Step", "Minimize", "Full Screen"});
    }
    if (label == u"Staytime(s)" || label == u"ClickContinue")
        return !(context.page && isSplashOrExitTab(context.page->TabName));
    if (label == u"Left" || label == u"Top")
        return page;
    if (label == u"NumPoints" && row == 4 && page)
        return at(3) != u"OutShape" && at(3) != u"InShape";
    return false;
}
