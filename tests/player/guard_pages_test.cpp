// The agreement and security pages that stand before the main page.
#include "player_rig.h"

#include "objects/button_object.h"
#include "objects/check_box_object.h"
#include "objects/edit_object.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class GuardPages : public ::testing::Test {
protected:
    GuardPages()
        : main(rig.addPage("MainPage"))
    {
    }

    TAutoRunForm& securityPage(int retryTime)
    {
        TAutoRunForm& page = rig.addPage("SecurityPage");
        edit = new TMEdit(&page);
        edit->AccurateText = "Open Sesame";
        edit->RetryTime = retryTime;
        edit->check.ErrorCaption = "Wrong password";
        edit->check.ErrorInformation = "Password";
        edit->FailedCaption = "Too many tries";
        edit->FailedInformation = "Locked";
        submit = button(page, "Submit");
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
        rig.whenShown("SecurityPage", [this, entries](TAutoRunForm& page) {
            for (const QString& entry : entries) {
                if (!page.isVisible())
                    break;
                edit->setText(entry);
                QTest::mouseClick(submit, Qt::LeftButton);
            }
            if (page.isVisible())
                page.close();
        });
    }

    QStringList captions() const
    {
        QStringList result;
        for (const auto& shown : rig.messages.shown)
            result << shown.caption + ": " + shown.text;
        return result;
    }

    TPlayerRig rig;
    TAutoRunForm& main;
    TMEdit* edit = nullptr;
    TMButton* submit = nullptr;
};

TEST_F(GuardPages, TheExactPasswordPassesAndOtherLetterCaseDoesNot)
{
    securityPage(0);
    submitEntries({"open sesame", "Open Sesame"});
    rig.show(main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password"}));
    EXPECT_EQ(rig.messages.shown[0].icon, TMessageIcon::Error);
    EXPECT_FALSE(rig.session.hasEnded());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(GuardPages, TheWrongEntryThatReachesRetryTimeEndsThePlayer)
{
    securityPage(2);
    submitEntries({"guess", "another guess", "Open Sesame"});
    rig.show(main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password", "Locked: Too many tries"}));
    EXPECT_TRUE(rig.session.hasEnded());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(GuardPages, WrongEntriesAreCountedAgainForEveryShowingOfThePage)
{
    TAutoRunForm& page = securityPage(2);
    page.wrongSubmissions[edit] = 1;
    submitEntries({"guess", "Open Sesame"});
    rig.show(main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password"}));
    EXPECT_TRUE(main.isVisible());
}

TEST_F(GuardPages, AnUncheckedBoxStopsTheSubmitUntilItIsChecked)
{
    TAutoRunForm& agreement = rig.addPage("AgreementPage");
    auto* box = new TMCheckBox(&agreement);
    box->check.NeedCheck = true;
    box->check.ErrorCaption = "Please accept the licence";
    box->check.ErrorInformation = "Licence";
    TMButton* accept = button(agreement, "Submit");
    bool stayedAfterFirstSubmit = false;
    rig.whenShown("AgreementPage", [&](TAutoRunForm& page) {
        QTest::mouseClick(accept, Qt::LeftButton);
        stayedAfterFirstSubmit = page.isVisible();
        box->setChecked(true);
        QTest::mouseClick(accept, Qt::LeftButton);
    });
    rig.show(main);
    EXPECT_TRUE(stayedAfterFirstSubmit);
    EXPECT_EQ(captions(), QStringList({"Licence: Please accept the licence"}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(rig.session.hasEnded());
}

TEST_F(GuardPages, APassingBoxBeforeAWrongEntryStillKeepsThePage)
{
    TAutoRunForm& page = securityPage(0);
    auto* box = new TMCheckBox(&page);
    box->check.NeedCheck = true;
    box->setChecked(true);
    box->lower(); // first in child order
    submitEntries({"guess"});
    rig.show(main);
    EXPECT_EQ(captions(), QStringList({"Password: Wrong password"}));
    EXPECT_TRUE(rig.session.hasEnded()) << "the page was closed without completing it";
}

TEST_F(GuardPages, LeavingTheAgreementByAnotherPageEndsThePlayer)
{
    TAutoRunForm& agreement = rig.addPage("AgreementPage");
    rig.addPage("SubPage0");
    TMButton* away = button(agreement, "Normal", "Show SubPage", "SubPage0");
    rig.whenShown("AgreementPage", [&](TAutoRunForm&) { QTest::mouseClick(away, Qt::LeftButton); });
    rig.show(main);
    EXPECT_TRUE(rig.session.hasEnded());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(GuardPages, ASubmitThatChecksNothingEndsThePlayer)
{
    TAutoRunForm& agreement = rig.addPage("AgreementPage");
    TMButton* accept = button(agreement, "Submit");
    rig.whenShown("AgreementPage",
                  [&](TAutoRunForm&) { QTest::mouseClick(accept, Qt::LeftButton); });
    rig.show(main);
    EXPECT_TRUE(rig.session.hasEnded());
}

} // namespace
