// The agreement and security pages that stand before the main page.
#include "player_rig.h"

#include "objects/button_object.h"
#include "objects/check_box_object.h"
#include "objects/edit_object.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Showing the main page brings up the guard page first. A callback registered with whenShown plays
// the user while that page is on screen, so it must be registered before show(m_main). Afterwards
// the session's ended flag and the visibility of the main page tell whether the guard was passed.
class GuardPages : public ::testing::Test {
protected:
    GuardPages()
        : m_main(m_rig.addPage("MainPage"))
    {
    }

    // Fills in m_edit and m_submit, which the callback of submitEntries uses, so a test calls this
    // before it shows the main page.
    TAutoRunForm& securityPage(int retryTime)
    {
        TAutoRunForm& page = m_rig.addPage("SecurityPage");
        m_edit = new TMEdit(&page);
        m_edit->AccurateText = "Open Sesame";
        m_edit->RetryTime = retryTime;
        // The names run crosswise: ErrorCaption is the text of the message and ErrorInformation
        // its window caption, so captions() yields "Password: Wrong password". The Failed pair
        // works the same way.
        m_edit->check.ErrorCaption = "Wrong password";
        m_edit->check.ErrorInformation = "Password";
        m_edit->FailedCaption = "Too many tries";
        m_edit->FailedInformation = "Locked";
        m_submit = button(page, "Submit");
        return page;
    }

    static TMButton* button(TAutoRunForm& page, const QString& role, const QString& action = "None",
                            const QString& target = {})
    {
        auto* b = new TMButton(&page);
        b->ButtomType = role;
        b->click.ClickAction = action;
        b->click.Files = target;
        b->setGeometry(10, 60, 80, 24);
        return b;
    }

    // Types each entry and submits it, while the page is on screen.
    void submitEntries(const QStringList& entries)
    {
        // The entries are captured by value because the callback runs after this function has
        // returned.
        m_rig.whenShown("SecurityPage", [this, entries](TAutoRunForm& page) {
            for (const QString& entry : entries) {
                // A correct entry or a reached limit takes the page away, and the entries left
                // over must not be typed into a hidden page.
                if (!page.isVisible())
                    break;
                m_edit->setText(entry);
                QTest::mouseClick(m_submit, Qt::LeftButton);
            }
            // After nothing but wrong entries the page is still up; closing it stands for a user
            // who gives up.
            if (page.isVisible())
                page.close();
        });
    }

    QStringList captions() const
    {
        QStringList result;
        for (const auto& shown : m_rig.messages.shown)
            result << shown.caption + ": " + shown.text;
        return result;
    }

    TPlayerRig m_rig;
    TAutoRunForm& m_main;
    TMEdit* m_edit = nullptr;
    TMButton* m_submit = nullptr;
};

TEST_F(GuardPages, TheExactPasswordPassesAndOtherLetterCaseDoesNot)
{
    // With a retry time of 0 a wrong entry brings only the error message, and the next entry can
    // still pass.
    securityPage(0);
    submitEntries({"open sesame", "Open Sesame"});
    m_rig.show(m_main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password"}));
    EXPECT_EQ(m_rig.messages.shown[0].icon, TMessageIcon::Error);
    EXPECT_FALSE(m_rig.session.hasEnded());
    EXPECT_TRUE(m_main.isVisible());
}

TEST_F(GuardPages, TheWrongEntryThatReachesRetryTimeEndsThePlayer)
{
    securityPage(2);
    // With a limit of 2 the first guess gives the error message and the second the failure
    // message, which ends the player. The correct third entry comes too late.
    submitEntries({"guess", "another guess", "Open Sesame"});
    m_rig.show(m_main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password", "Locked: Too many tries"}));
    EXPECT_TRUE(m_rig.session.hasEnded());
    EXPECT_FALSE(m_main.isVisible());
}

TEST_F(GuardPages, WrongEntriesAreCountedAgainForEveryShowingOfThePage)
{
    TAutoRunForm& page = securityPage(2);
    // Stands for a count left from an earlier showing. If it were kept, the one wrong entry below
    // would make 2, reach the limit and end the player; the plain error message shows that
    // counting began again at zero.
    page.wrongSubmissions[m_edit] = 1;
    submitEntries({"guess", "Open Sesame"});
    m_rig.show(m_main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password"}));
    EXPECT_TRUE(m_main.isVisible());
}

TEST_F(GuardPages, AnUncheckedBoxStopsTheSubmitUntilItIsChecked)
{
    TAutoRunForm& agreement = m_rig.addPage("AgreementPage");
    auto* box = new TMCheckBox(&agreement);
    box->check.NeedCheck = true;
    box->check.ErrorCaption = "Please accept the licence";
    box->check.ErrorInformation = "Licence";
    TMButton* accept = button(agreement, "Submit");
    bool stayedAfterFirstSubmit = false;
    m_rig.whenShown("AgreementPage", [&](TAutoRunForm& page) {
        QTest::mouseClick(accept, Qt::LeftButton);
        // Noted inside the callback, because by the time show() is checked the second submit has
        // already closed the page.
        stayedAfterFirstSubmit = page.isVisible();
        box->setChecked(true);
        QTest::mouseClick(accept, Qt::LeftButton);
    });
    m_rig.show(m_main);
    EXPECT_TRUE(stayedAfterFirstSubmit);
    EXPECT_EQ(captions(), QStringList({"Licence: Please accept the licence"}));
    EXPECT_TRUE(m_main.isVisible());
    EXPECT_FALSE(m_rig.session.hasEnded());
}

TEST_F(GuardPages, APassingBoxBeforeAWrongEntryStillKeepsThePage)
{
    TAutoRunForm& page = securityPage(0);
    auto* box = new TMCheckBox(&page);
    box->check.NeedCheck = true;
    box->setChecked(true);
    // The edit was created first, so without this the box would come after it. The order matters
    // here: a passed check must not let the page go before the later, wrong entry is examined.
    box->lower(); // first in child order
    submitEntries({"guess"});
    m_rig.show(m_main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password"}));
    EXPECT_TRUE(m_rig.session.hasEnded()) << "the page was closed without completing it";
}

TEST_F(GuardPages, LeavingTheAgreementByAnotherPageEndsThePlayer)
{
    TAutoRunForm& agreement = m_rig.addPage("AgreementPage");
    m_rig.addPage("SubPage0");
    // The Normal role lets the click action run, so the page is left through Show SubPage and not
    // through a submit.
    TMButton* away = button(agreement, "Normal", "Show SubPage", "SubPage0");
    m_rig.whenShown("AgreementPage",
                    [&](TAutoRunForm&) { QTest::mouseClick(away, Qt::LeftButton); });
    m_rig.show(m_main);
    EXPECT_TRUE(m_rig.session.hasEnded());
    EXPECT_FALSE(m_main.isVisible());
}

TEST_F(GuardPages, ASubmitThatChecksNothingEndsThePlayer)
{
    TAutoRunForm& agreement = m_rig.addPage("AgreementPage");
    // The page has no box or edit to check, and such a submit does not count as passing the guard.
    TMButton* accept = button(agreement, "Submit");
    m_rig.whenShown("AgreementPage",
                    [&](TAutoRunForm&) { QTest::mouseClick(accept, Qt::LeftButton); });
    m_rig.show(m_main);
    EXPECT_TRUE(m_rig.session.hasEnded());
}

} // namespace
