/*
 * Runs runSubmitCheck over a list of page objects and checks its outcome, its accepted flag and
 * the error messages it shows. A failed check keeps the page open, or ends the player once an edit
 * has used up its tries; otherwise the page closes, accepted only if something was really checked.
 * The fixture keeps the count of wrong entries between calls, so several submits act as tries
 * within one showing of the page. A recorder collects the messages for expectOneError.
 */
#include "player/submit_check.h"

#include "objects/check_box_object.h"
#include "objects/edit_object.h"
#include "objects/label_object.h"
#include "objects/radio_button_object.h"
#include "support/recording_message_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class SubmitCheck : public ::testing::Test {
protected:
    // A retryTime of 0 sets no limit. All four texts differ, so a message shows whether it is the
    // ordinary error or the final one.
    TMEdit* addEdit(const QString& accurate, int retryTime)
    {
        auto* edit = new TMEdit(&m_page);
        edit->AccurateText = accurate;
        edit->RetryTime = retryTime;
        // ErrorCaption becomes the text of the message and ErrorInformation its caption, the
        // reverse of what the names suggest. FailedCaption and FailedInformation follow the same
        // pattern.
        edit->check.ErrorCaption = "Wrong password";
        edit->check.ErrorInformation = "Try again";
        edit->FailedCaption = "No more tries";
        edit->FailedInformation = "Failed";
        m_objects.append(edit);
        return edit;
    }

    template <class Box> Box* addBox(bool needCheck, const QString& errorCaption = "Tick it")
    {
        auto* box = new Box(&m_page);
        box->check.NeedCheck = needCheck;
        box->check.ErrorCaption = errorCaption;
        box->check.ErrorInformation = "Agreement";
        m_objects.append(box);
        return box;
    }

    TSubmitResult submit() { return runSubmitCheck(m_objects, m_wrong); }

    void expectOneError(const QString& text, const QString& caption)
    {
        // Asserts, because the first entry is read next. The list is cleared at the end so that
        // the next submit can again be checked for exactly one message.
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, text);
        EXPECT_EQ(m_messages.shown[0].caption, caption);
        EXPECT_EQ(m_messages.shown[0].icon, TMessageIcon::Error);
        EXPECT_EQ(m_messages.shown[0].buttons, TMessageButtons::Ok);
        m_messages.shown.clear();
    }

    QWidget m_page;
    QList<QWidget*> m_objects;
    // Carries the wrong entries from one submit() to the next; clearing it stands for a new
    // showing of the page.
    TWrongSubmissions m_wrong;
    TRecordingMessageService m_messages;
};

void expectResult(const TSubmitResult& result, TSubmitOutcome outcome, bool accepted)
{
    EXPECT_EQ(result.outcome, outcome);
    EXPECT_EQ(result.accepted, accepted);
}

TEST_F(SubmitCheck, EditWithoutRetryLimitComparesLetterCaseAndStaysOpen)
{
    TMEdit* edit = addEdit("Secret", 0);
    // Wrong by letter case, by a trailing space and by being empty. Four failures in a row also
    // show that no limit applies.
    for (const char* attempt : {"secret", "SECRET", "Secret ", ""}) {
        edit->setText(attempt);
        expectResult(submit(), TSubmitOutcome::StayOpen, false);
        expectOneError("Wrong password", "Try again");
    }
    edit->setText("Secret");
    expectResult(submit(), TSubmitOutcome::ClosePage, true);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(SubmitCheck, UncheckedRequiredBoxShowsItsOwnErrorUntilChecked)
{
    const std::vector<std::function<QAbstractButton*()>> boxes{
        [this] { return addBox<TMCheckBox>(true); },
        [this] { return addBox<TMRadioButton>(true); },
    };
    for (const auto& addRequiredBox : boxes) {
        // Takes the box of the previous round out of the check. The widget itself lives on as a
        // child of the page.
        m_objects.clear();
        QAbstractButton* box = addRequiredBox();
        expectResult(submit(), TSubmitOutcome::StayOpen, false);
        expectOneError("Tick it", "Agreement");
        box->setChecked(true);
        expectResult(submit(), TSubmitOutcome::ClosePage, true);
        EXPECT_TRUE(m_messages.shown.empty());
    }
}

TEST_F(SubmitCheck, GrayedCheckBoxIsNotChecked)
{
    // The half-ticked state must count as not ticked, so NeedCheck still fails.
    auto* box = addBox<TMCheckBox>(true);
    box->AllowGrayed = true;
    box->Loaded();
    box->setState(cbGrayed);
    expectResult(submit(), TSubmitOutcome::StayOpen, false);
    expectOneError("Tick it", "Agreement");
}

TEST_F(SubmitCheck, PageThatChecksNothingClosesWithoutAcceptance)
{
    // Closing and accepting are separate answers. An empty page, an optional box and a label all
    // let the page close, but nothing was checked, so nothing is accepted.
    expectResult(submit(), TSubmitOutcome::ClosePage, false);
    addBox<TMCheckBox>(false);
    m_objects.append(new TMLabel(&m_page));
    expectResult(submit(), TSubmitOutcome::ClosePage, false);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(SubmitCheck, EditRunsOutOfRetriesOnTheWrongEntryThatReachesRetryTime)
{
    // The first wrong entry makes the count 1, below 2, so the page stays open. The second reaches
    // 2 and ends the player, with the final message in place of the ordinary error, not after it.
    TMEdit* edit = addEdit("Secret", 2);
    edit->setText("guess");
    expectResult(submit(), TSubmitOutcome::StayOpen, false);
    expectOneError("Wrong password", "Try again");
    expectResult(submit(), TSubmitOutcome::EndPlayer, false);
    expectOneError("No more tries", "Failed");
}

TEST_F(SubmitCheck, RightEntryAfterAWrongOnePassesAndANewShowingStartsAfresh)
{
    TMEdit* edit = addEdit("Secret", 2);
    edit->setText("guess");
    submit();
    edit->setText("Secret");
    expectResult(submit(), TSubmitOutcome::ClosePage, true);
    // A count carried over would make the next wrong entry the second one, reach 2 and end the
    // player.
    m_wrong.clear();
    edit->setText("guess");
    expectResult(submit(), TSubmitOutcome::StayOpen, false);
}

TEST_F(SubmitCheck, WrongEntriesCountPerEdit)
{
    // One wrong entry in each edit leaves both counts at 1, where a shared count would already be
    // 2. The third submit raises the second edit to 2.
    TMEdit* first = addEdit("One", 2);
    TMEdit* second = addEdit("Two", 2);
    first->setText("x");
    expectResult(submit(), TSubmitOutcome::StayOpen, false);
    first->setText("One");
    second->setText("y");
    expectResult(submit(), TSubmitOutcome::StayOpen, false);
    // Two ordinary errors have been recorded by now, and expectOneError accepts only a single
    // message.
    m_messages.shown.clear();
    expectResult(submit(), TSubmitOutcome::EndPlayer, false);
    expectOneError("No more tries", "Failed");
}

TEST_F(SubmitCheck, ChecksRunInChildOrderAndStopAtTheFirstFailure)
{
    // The ticked box passes, the edit fails, and the unticked radio button behind it would fail
    // too. A single message, the edit's, proves that the run stopped there.
    auto* box = addBox<TMCheckBox>(true);
    box->setChecked(true);
    addEdit("Secret", 0)->setText("wrong");
    addBox<TMRadioButton>(true, "Never reached");
    expectResult(submit(), TSubmitOutcome::StayOpen, false);
    expectOneError("Wrong password", "Try again");
}

TEST_F(SubmitCheck, AuthorTextsAreShownAsTheyStandEvenEmpty)
{
    // With both texts empty an error is still shown; neither a default text nor silence takes its
    // place.
    addBox<TMCheckBox>(true, QString());
    auto* box = qobject_cast<TMCheckBox*>(m_objects.first());
    box->check.ErrorInformation.clear();
    submit();
    expectOneError(QString(), QString());
}

} // namespace
