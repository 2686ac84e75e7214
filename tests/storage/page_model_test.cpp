/*
 * Checks how pages are described and kept: the kind read from a tab name, the defaults of a new
 * page, and the list that holds pages, pending entries and a link to an owner of the windows.
 * Pages are made by newDesignerPage or newReaderPage; the list tests append them, look them up by
 * name and free them through the pointer. The list itself deletes no windows: it tells its owner,
 * if one is set, and the owner does.
 */
#include "storage/page_kind.h"
#include "storage/page_list.h"
#include "storage/page_record.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(PageKind, TabNameTellsTheKind)
{
    struct Row {
        const char* tabName;
        TPageKind kind;
        const char* pageName;
    };
    // Letter case does not matter, and a name starting with sub is a sub page, while su is too
    // short. Pages of a fixed kind get a title; sub pages and others keep their tab name.
    const Row rows[] = {
        {"MainPage", TPageKind::Main, "Main Page"},
        {"mainpage", TPageKind::Main, "Main Page"},
        {"SplashPage", TPageKind::Splash, "Splash Screen Page"},
        {"ScreenPage", TPageKind::Screen, "Screen Background Page"},
        {"AgreementPage", TPageKind::Agreement, "Agreement Page"},
        {"SecurityPage", TPageKind::Security, "Security Page"},
        {"ExitPage", TPageKind::Exit, "Exit Page"},
        {"SubPage12", TPageKind::Sub, "SubPage12"},
        {"sub", TPageKind::Sub, "sub"},
        {"SUBmarine", TPageKind::Sub, "SUBmarine"},
        {"su", TPageKind::Other, "su"},
        {"", TPageKind::Other, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tabName);
        EXPECT_EQ(pageKindOf(row.tabName), row.kind);
        EXPECT_EQ(defaultPageName(row.tabName), QString::fromLatin1(row.pageName));
        EXPECT_EQ(isSubPage(row.tabName), row.kind == TPageKind::Sub);
    }
}

TEST(PageRecord, DesignerAndReaderDefaultsDiffer)
{
    const A_CForm designed = newDesignerPage("Main Page", "MainPage");
    EXPECT_EQ(designed.PageName, "Main Page");
    EXPECT_EQ(designed.TabName, "MainPage");
    EXPECT_EQ(designed.Staytime, 10);
    EXPECT_TRUE(designed.ClickContinue);
    EXPECT_EQ(designed.BackImageStyle, "Normal");
    EXPECT_EQ(designed.BackColor, 0xFFFFFF);
    EXPECT_EQ(designed.GradualColor, 0xFF0000);
    EXPECT_EQ(designed.GradualStyle, "TopBottom");
    EXPECT_FALSE(designed.TransparentColor);
    EXPECT_EQ(designed.TransparentColorValue, 0);
    EXPECT_EQ(designed.StartAction, "None");
    EXPECT_TRUE(designed.Files.isEmpty() && designed.Parameter.isEmpty());
    EXPECT_EQ(designed.Closeb, "False");
    EXPECT_TRUE(designed.Selected);
    EXPECT_TRUE(designed.FadeIn && designed.FadeOut);
    EXPECT_EQ(designed.FadeInDelay, 10);
    EXPECT_EQ(designed.FadeInStep, 10);
    EXPECT_EQ(designed.FadeOutDelay, 10);
    EXPECT_EQ(designed.FadeOutStep, 10);
    EXPECT_EQ(designed.FormShape, "Normal");
    EXPECT_EQ(designed.NumPoints, 3);
    EXPECT_EQ(designed.BorderStyle, "Sizeable");
    EXPECT_TRUE(designed.Version.isEmpty());
    EXPECT_FALSE(designed.Shadow);

    // A reader page starts with zero, false or empty values in the fields checked here, apart from
    // shape, points, border style and version.
    const A_CForm read = newReaderPage();
    EXPECT_EQ(read.FormShape, "Normal");
    EXPECT_EQ(read.NumPoints, 3);
    EXPECT_EQ(read.BorderStyle, "Single");
    EXPECT_EQ(read.Version, "0");
    EXPECT_EQ(read.Staytime, 0);
    EXPECT_FALSE(read.ClickContinue);
    EXPECT_FALSE(read.Selected);
    EXPECT_TRUE(read.StartAction.isEmpty());
    EXPECT_EQ(read.BackColor, 0);
}

TEST(PageRecord, EmptyStartActionIsNormalisedToNone)
{
    // A reader page has an empty StartAction, so the file, parameter and close flag belong to no
    // action and are reset with it.
    A_CForm page = newReaderPage();
    page.Files = "\\setup.exe";
    page.Parameter = "/quiet";
    page.Closeb = "True";
    normaliseStartAction(page);
    EXPECT_EQ(page.StartAction, "None");
    EXPECT_TRUE(page.Files.isEmpty());
    EXPECT_TRUE(page.Parameter.isEmpty());
    EXPECT_EQ(page.Closeb, "False");

    // Once an action is named, normalising leaves it and its file alone.
    page.StartAction = "Open File";
    page.Files = "\\readme.txt";
    normaliseStartAction(page);
    EXPECT_EQ(page.StartAction, "Open File");
    EXPECT_EQ(page.Files, "\\readme.txt");
}

TEST(PageList, NextFreeSubPageNameTakesTheSmallestUnusedNumber)
{
    TPageList pages;
    EXPECT_EQ(pages.nextFreeSubPageName(), "SubPage0");
    pages.append(newDesignerPage("Main Page", "MainPage"));
    pages.append(newDesignerPage("SubPage0", "SubPage0"));
    pages.append(newDesignerPage("SubPage2", "SubPage2"));
    // 0 and 2 are taken, so the gap at 1 is filled before 3 is used.
    EXPECT_EQ(pages.nextFreeSubPageName(), "SubPage1");
    // Numbers are compared as written, with letter case.
    pages.append(newDesignerPage("x", "subpage1"));
    // The name subpage1 does not occupy SubPage1 here, although findByTabName ignores case.
    EXPECT_EQ(pages.nextFreeSubPageName(), "SubPage1");
}

TEST(PageList, NextFreeSubPageNameIsEmptyWhenAllAreTaken)
{
    TPageList pages;
    // MaxSubPageNumber is itself a usable number, so the loop includes it. With all of them taken
    // the result is an empty string, which a caller has to expect.
    for (int number = 0; number <= TPageList::MaxSubPageNumber; ++number)
        pages.append(newDesignerPage({}, "SubPage" + QString::number(number)));
    EXPECT_TRUE(pages.nextFreeSubPageName().isEmpty());
    pages.freePage(pages.findByTabName("SubPage517"));
    EXPECT_EQ(pages.nextFreeSubPageName(), "SubPage517");
}

TEST(PageList, FindsPagesByKindAndByBothNames)
{
    TPageList pages;
    // append returns a reference to the stored page, and main is compared after another append, so
    // adding pages must not move those already held.
    A_CForm& main = pages.append(newDesignerPage("Main Page", "MainPage"));
    A_CForm& help = pages.append(newDesignerPage("Help", "SubPage0"));
    EXPECT_EQ(pages.findByTabName("MAINPAGE"), &main);
    EXPECT_EQ(pages.findByTabName("ExitPage"), nullptr);
    EXPECT_EQ(pages.findByNames("Help", "SubPage0"), &help);
    EXPECT_EQ(pages.findByNames("help", "SubPage0"), nullptr);
    EXPECT_EQ(pages.findByNames("Help", "SubPage1"), nullptr);
}

// Owns the windows and tabs it is given, as a designer window does.
class TabOwner final : public TPageWindowOwner {
public:
    void pageFreed(A_CForm& page) override
    {
        // The page is still readable during this call, so its name can be noted; freed keeps the
        // order of the calls.
        freed.append(page.TabName);
        delete page.Tab.data(); // the design form is a child of its tab
    }
    QStringList freed;
};

TEST(PageList, FreeingAPageHasTheOwnerFreeItsWindowAndTab)
{
    TPageList pages;
    TabOwner owner;
    pages.setWindowOwner(&owner);
    A_CForm& page = pages.append(newDesignerPage("Main Page", "MainPage"));
    QPointer<QWidget> tab = new QWidget;
    // Tab, window and object form a parent chain, so deleting the tab deletes all three, and the
    // QPointers turn null to show it.
    QPointer<QWidget> window = new QWidget(tab);
    QPointer<QWidget> object = new QWidget(window);
    page.Window = window;
    page.Tab = tab;
    pages.currentPage = &page;
    A_CForm& help = pages.append(newDesignerPage("Help", "SubPage0"));
    help.Tab = new QWidget;

    pages.freePage(&page);
    EXPECT_TRUE(tab.isNull());
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(object.isNull());
    // A pointer left here would refer to a page that is gone.
    EXPECT_EQ(pages.currentPage, nullptr);
    EXPECT_EQ(pages.count(), 1);

    pages.clear();
    EXPECT_EQ(pages.count(), 0);
    EXPECT_EQ(owner.freed, QStringList({"MainPage", "SubPage0"}));
}

TEST(PageList, WithoutAnOwnerFreeingAPageLeavesItsWindowAlone)
{
    TPageList pages;
    const std::unique_ptr<QWidget> owned = std::make_unique<QWidget>();
    // QPointer turns null if the widget is deleted, so it can reveal a deletion by the list while
    // owned still holds the window.
    const QPointer<QWidget> window = owned.get();
    pages.append(newDesignerPage("Main Page", "MainPage")).Window = window;
    pages.clear();
    EXPECT_EQ(pages.count(), 0);
    EXPECT_FALSE(window.isNull()) << "the page list deleted a window it does not own";
}

TEST(PageList, PendingPagesAreFoundAndTakenByBothNames)
{
    TPageList pages;
    auto entry = std::make_unique<mt_AutoList>();
    entry->PageName = "Help";
    entry->TabName = "SubPage0";
    entry->Width = 400;
    pages.addPending(std::move(entry));
    EXPECT_EQ(pages.findPending("Help", "SubPage1"), nullptr);
    ASSERT_NE(pages.findPending("Help", "SubPage0"), nullptr);
    // Taking hands ownership to the caller and removes the entry, so a second take with the same
    // names finds nothing.
    const std::unique_ptr<mt_AutoList> taken = pages.takePending("Help", "SubPage0");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Width, 400);
    EXPECT_EQ(pages.pendingCount(), 0);
    EXPECT_FALSE(pages.takePending("Help", "SubPage0"));
}

} // namespace
