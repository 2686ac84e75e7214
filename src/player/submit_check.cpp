/*
 * Checks the objects of a page in list order and stops at the first that does not pass, so one
 * submission shows at most one error. Each object yields a TCheckResult, which runSubmitCheck
 * turns into the fate of the page. The caller's hash carries the wrong counts from one submission
 * to the next.
 */
#include "submit_check.h"

#include "controls/my_check_box.h"
#include "controls/my_edit.h"
#include "controls/my_radio_button.h"
#include "services/message_service.h"

namespace {

enum class TCheckResult { NotChecked, Passed, Wrong, Failed };

void showError(const QString& text, const QString& caption)
{
    messageService().show(text, caption, TMessageIcon::Error, TMessageButtons::Ok);
}

TCheckResult checkBox(const TFormCheck& check, bool checked)
{
    if (!check.NeedCheck)
        return TCheckResult::NotChecked;
    if (checked)
        return TCheckResult::Passed;
    showError(check.ErrorCaption, check.ErrorInformation);
    return TCheckResult::Wrong;
}

// Letter case counts. With RetryTime above 0 the wrong entry that brings
// the Edit's count to RetryTime is the last one.
TCheckResult checkEdit(const TMyEdit& edit, TWrongSubmissions& wrong)
{
    if (edit.text() == edit.AccurateText)
        return TCheckResult::Passed;
    // The count goes up only when there is a limit, and operator[] starts an Edit not yet in the
    // hash at 0. With RetryTime 3, the first two wrong entries make 1 and 2 and show the ordinary
    // error; the third makes 3 and fails for good.
    if (edit.RetryTime > 0 && ++wrong[&edit] >= edit.RetryTime) {
        showError(edit.FailedCaption, edit.FailedInformation);
        return TCheckResult::Failed;
    }
    showError(edit.check.ErrorCaption, edit.check.ErrorInformation);
    return TCheckResult::Wrong;
}

TCheckResult checkObject(const QWidget& object, TWrongSubmissions& wrong)
{
    if (const auto* box = qobject_cast<const TMyCheckBox*>(&object))
        return checkBox(box->check, box->State() == cbChecked);
    if (const auto* radio = qobject_cast<const TMyRadioButton*>(&object))
        return checkBox(radio->check, radio->isChecked());
    if (const auto* edit = qobject_cast<const TMyEdit*>(&object))
        return checkEdit(*edit, wrong);
    return TCheckResult::NotChecked;
}

} // namespace

TSubmitResult runSubmitCheck(const QList<QWidget*>& pageObjects, TWrongSubmissions& wrong)
{
    // Stays false when no object had anything to check, so such a page closes without being
    // accepted. One pass is enough to set it, since a wrong object returns before the end.
    bool accepted = false;
    for (const QWidget* object : pageObjects) {
        switch (checkObject(*object, wrong)) {
        case TCheckResult::NotChecked:
            break;
        case TCheckResult::Passed:
            accepted = true;
            break;
        case TCheckResult::Wrong:
            return {TSubmitOutcome::StayOpen, false};
        case TCheckResult::Failed:
            return {TSubmitOutcome::EndPlayer, false};
        }
    }
    return {TSubmitOutcome::ClosePage, accepted};
}
