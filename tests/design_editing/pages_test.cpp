/*
 * Drives the designer's main window through its own actions, palette and tabs, and checks the page
 * list, the tab bar, the status line and the preview against each other. Dialogs and messages go
 * to recording services: a test queues an answer, triggers the action that asks, and then reads
 * the titles or texts that were recorded. The fixture's helpers wrap that order, and the page list
 * they look at belongs to the form's document, so each change made by an action is visible there
 * at once.
 */
#include "design_support/designer_fixture.h"
#include "design_support/surface_fixture.h"

#include "design_core/designer_document.h"
#include "design_editing/page_menu.h"
#include "design_editors/select_page_form.h"
#include "design_grid/property_pane.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "objects/object_kinds.h"
#include "player/auto_run_form.h"
#include "player/player_session.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class DesignerPages : public ::testing::Test {
protected:
    // The recorders are members, so they exist before this runs and already catch the New Project
    // dialog that starting in an empty folder brings up.
    void SetUp() override { m_form = startDesigner(m_folder); }

    TPageList& pages() const { return m_form->document().pages(); }

    // Add Page, answered with the kind button's caption (or only looked at).
    void addPage(TPageKind kind)
    {
        // The answer has to be queued before the trigger, because the dialog is answered while the
        // action runs. The kind is captured by value since the stored function outlives this
        // call's argument.
        m_dialogs.answers.push_back([kind](QDialog& dialog) {
            static_cast<TSelectPageForm&>(dialog).kindButton(kind)->setChecked(true);
            return int(QDialog::Accepted);
        });
        m_form->actions().addPage->trigger();
    }

    // The New Page dialog as Add Page shows it, cancelled.
    void lookAtNewPageDialog(const std::function<void(TSelectPageForm&)>& look)
    {
        // The look function runs while the dialog is open, so its expectations see the buttons as
        // the user would. Rejecting adds no page, which lets a test look between two additions.
        m_dialogs.answers.push_back([look](QDialog& dialog) {
            look(static_cast<TSelectPageForm&>(dialog));
            return int(QDialog::Rejected);
        });
        m_form->actions().addPage->trigger();
    }

    // Matches the tab widget's object name, which is the page's TabName, and not the visible tab
    // text; for a splash page these are "SplashPage" and "Splash Screen Page". An unknown name
    // leaves the current tab as it is, so callers that depend on the switch should check
    // currentPage.
    void showTab(const QString& tabName)
    {
        for (int i = 0; i < m_form->pageTabs().count(); ++i)
            if (m_form->pageTabs().widget(i)->objectName() == tabName)
                m_form->pageTabs().setCurrentIndex(i);
    }

    // Preview Page, and the preview window it shows.
    TAutoRunForm* previewPage()
    {
        m_form->actions().previewPage->trigger();
        TAutoRunForm* preview = nullptr;
        // The action hands back no window, so the preview is looked up among the application's
        // top-level widgets. Hidden ones are skipped, as a closed preview may still wait for its
        // deletion. The result is null when none is visible.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TAutoRunForm*>(window); found && found->isVisible())
                preview = found;
        return preview;
    }

    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    // Declared last so that it is destroyed first, while the recorders and the folder still exist.
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(DesignerPages, ANewBlankSubPageTakesTheFirstFreeNumberAndTheBlankValues)
{
    addPage(TPageKind::Sub);
    ASSERT_EQ(pages().count(), 2);
    const A_CForm& page = pages().at(1);
    EXPECT_EQ(page.TabName, "SubPage0");
    EXPECT_EQ(page.PageName, "SubPage0");
    EXPECT_EQ(page.Tab->objectName(), "SubPage0");
    EXPECT_EQ(m_form->pageTabs().tabText(1), "SubPage0");
    EXPECT_EQ(editFormOf(page)->windowTitle(), "SubPage0");
    EXPECT_EQ(editFormOf(page)->size(), QSize(632, 446));
    EXPECT_EQ(page.Staytime, 10);
    EXPECT_TRUE(page.ClickContinue);
    EXPECT_EQ(page.StartAction, "None");
    EXPECT_EQ(page.Closeb, "False");
    EXPECT_EQ(page.GradualColor, clBlue);
    EXPECT_EQ(page.BorderStyle, "Sizeable");
    // The new tab is not the active one: the main page stays current.
    EXPECT_EQ(m_form->pageTabs().currentIndex(), 0);
    EXPECT_EQ(pages().currentPage, &pages().at(0));
    EXPECT_TRUE(pages().at(0).Selected);
    EXPECT_FALSE(page.Selected);
    EXPECT_TRUE(m_form->document().isModified());

    addPage(TPageKind::Splash);
    EXPECT_EQ(pages().at(2).TabName, "SplashPage");
    EXPECT_EQ(pages().at(2).PageName, "Splash Screen Page");
    EXPECT_EQ(m_form->pageTabs().tabText(2), "Splash Screen Page");
}

// With Splash and Exit present, Security is the preselected kind. Once each of the five special
// kinds is in the project, the choice falls to Sub, the kind that can be added repeatedly.
TEST_F(DesignerPages, TheDialogOffersTheLastKindTheProjectHasNot)
{
    addPage(TPageKind::Splash);
    addPage(TPageKind::Exit);
    lookAtNewPageDialog([](TSelectPageForm& dialog) {
        EXPECT_TRUE(dialog.kindButton(TPageKind::Security)->isChecked());
        EXPECT_FALSE(dialog.kindButton(TPageKind::Splash)->isEnabled());
        EXPECT_FALSE(dialog.kindButton(TPageKind::Exit)->isEnabled());
        EXPECT_TRUE(dialog.kindButton(TPageKind::Agreement)->isEnabled());
        EXPECT_TRUE(dialog.blankPageButton().isChecked());
    });
    addPage(TPageKind::Screen);
    addPage(TPageKind::Agreement);
    addPage(TPageKind::Security);
    lookAtNewPageDialog([](TSelectPageForm& dialog) {
        EXPECT_TRUE(dialog.kindButton(TPageKind::Sub)->isChecked());
        EXPECT_FALSE(dialog.kindButton(TPageKind::Security)->isEnabled());
    });
    // The designer started in a folder without a project, with the wizard.
    EXPECT_EQ(m_dialogs.titles, QStringList({"New Project"}) + QStringList(7, "New Page"));
    // Six pages are the main page and the five added ones; the seven New Page titles are those
    // five additions and the two cancelled looks.
    EXPECT_EQ(pages().count(), 6);
}

// After SubPage0 goes, SubPage1 moves up to index 1. The next sub page is appended at index 2 but
// takes the free number 0, so the order of the tabs and the order of the numbers can differ. No
// message answer is queued for the deletion, and the recorder's default lets it go ahead.
TEST_F(DesignerPages, DeletingASubPageFreesItsNumber)
{
    addPage(TPageKind::Sub);
    addPage(TPageKind::Sub);
    ASSERT_EQ(pages().at(2).TabName, "SubPage1");
    showTab("SubPage0");
    ASSERT_EQ(pages().currentPage->TabName, "SubPage0");
    m_form->actions().deletePage->trigger();
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "Delete \"SubPage0\" Continue ?");
    EXPECT_EQ(m_messages.shown[0].caption, "Information");
    EXPECT_EQ(m_messages.shown[0].buttons, TMessageButtons::YesNo);
    EXPECT_EQ(pages().count(), 2);
    EXPECT_EQ(m_form->pageTabs().count(), 2);
    EXPECT_EQ(m_form->pageTabs().currentIndex(), 0);
    EXPECT_EQ(pages().currentPage->TabName, "MainPage");
    addPage(TPageKind::Sub);
    EXPECT_EQ(pages().at(2).TabName, "SubPage0");
}

TEST_F(DesignerPages, NoKeepsThePageAndTheMainPageIsNeverDeleted)
{
    addPage(TPageKind::Sub);
    showTab("SubPage0");
    m_messages.answers.push_back(TMessageAnswer::No);
    m_form->actions().deletePage->trigger();
    EXPECT_EQ(pages().count(), 2);

    showTab("MainPage");
    // Clears the modified flag, so that the last expectation can be met only by the attempt on the
    // main page: it deletes nothing and still marks the document as modified.
    m_form->document().markSaved();
    m_form->actions().deletePage->trigger();
    // The declined question on SubPage0 is message 0; the attempt on the main page adds two more,
    // with the refusal as the last.
    ASSERT_EQ(m_messages.shown.size(), 3u);
    EXPECT_EQ(m_messages.shown[2].text, "Do not Delete \"MainPage\"!");
    EXPECT_EQ(m_messages.shown[2].icon, TMessageIcon::Information);
    EXPECT_EQ(pages().count(), 2);
    EXPECT_TRUE(m_form->document().isModified());
}

TEST_F(DesignerPages, WithEverySubPageNumberTakenTheNameIsSubPageAlone)
{
    TPageList list;
    // The bound is inclusive: numbers 0 up to MaxSubPageNumber are all taken, so the search finds
    // no free one and returns the name without a number.
    for (int n = 0; n <= TPageList::MaxSubPageNumber; ++n)
        list.append(newDesignerPage("p", "SubPage" + QString::number(n)));
    EXPECT_EQ(TPageMenu::nextSubPageTabName(list), "SubPage");
}

TEST_F(DesignerPages, AClickOnTheEmptyPageShowsThePagesProperties)
{
    TEditForm& form = *m_form->designPages().currentForm();
    TDesignGlass& glass = *form.findChild<TDesignGlass*>();
    m_form->palette().chooseTool(kindButton);
    click(glass, {40, 40});
    // Placing an object puts the tool back to 0, the menu's first entry. That is why the tool is
    // chosen again before the second button, and why the later drag selects instead of placing.
    EXPECT_EQ(m_form->palette().tool(), 0);
    EXPECT_TRUE(m_form->actions().objectsMenu->actions().first()->isChecked());
    EXPECT_EQ(m_form->statusPanel(TStatusPanel::Heading).text(), "Objects 1/1 Properties");
    m_form->palette().chooseTool(kindButton);
    click(glass, {200, 40});
    // The rectangle takes in both buttons, at (40, 40) and (200, 40). The click at (500, 300) then
    // meets neither, which empties the selection and brings the page's properties back.
    drag(glass, {1, 1}, {400, 100});
    EXPECT_EQ(form.selectedObjects().size(), 2);
    EXPECT_EQ(m_form->statusPanel(TStatusPanel::Heading).text(), "All Properties");
    click(glass, {500, 300});
    EXPECT_TRUE(form.selectedObjects().isEmpty());
    EXPECT_EQ(m_form->statusPanel(TStatusPanel::Heading).text(), "Main Page Properties");
    EXPECT_TRUE(m_form->propertyPane().grid().isVisibleTo(&m_form->propertyPane()));
}

TEST_F(DesignerPages, TheObjectsMenuAndThePaletteChooseTogether)
{
    QMenu& menu = *m_form->actions().objectsMenu;
    for (QAction* item : menu.actions()) {
        // Separators carry no kind, so triggering them would say nothing about the palette. The
        // loop checks menu to palette; the Flash button after it checks the other direction.
        if (item->isSeparator())
            continue;
        item->trigger();
        const int kind = item->data().toInt();
        EXPECT_EQ(m_form->palette().tool(), kind) << item->text().toStdString();
        EXPECT_TRUE(m_form->palette().button(kind)->isChecked());
    }
    m_form->palette().button(kindFlash)->click();
    EXPECT_TRUE(m_form->palette().menuItem(kindFlash)->isChecked());
}

TEST_F(DesignerPages, PreviewShowsThePageWithClonesOfItsObjects)
{
    TEditForm& form = *m_form->designPages().currentForm();
    m_form->palette().chooseTool(kindLabel);
    click(*form.findChild<TDesignGlass*>(), {40, 48});
    TAutoRunForm* preview = previewPage();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->session()->previewMode());
    EXPECT_EQ(preview->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(preview->size(), form.size());
    const QList<QWidget*> objects = preview->pageObjects();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0]->objectName(), "Label1");
    // The new label is still selected on the form, so it can be compared with its clone: same
    // geometry, different widget.
    EXPECT_EQ(objects[0]->geometry(), form.selectedObjects().first()->geometry());
    EXPECT_NE(objects[0], form.selectedObjects().first());
    EXPECT_FALSE(m_form->document().undoStack().canRedo());
    const int steps = m_form->document().undoStack().count();
    // Closing may delete the window only after control returns to the event loop, so the guarded
    // pointer is polled until it turns null. The undo count taken before must be unchanged then: a
    // preview is no edit.
    QPointer<TAutoRunForm> closing = preview;
    preview->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    EXPECT_EQ(m_form->document().undoStack().count(), steps);
}

TEST_F(DesignerPages, TheScreenBackgroundPreviewFillsTheScreenWithoutBorder)
{
    addPage(TPageKind::Screen);
    showTab("ScreenPage");
    TAutoRunForm* preview = previewPage();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(preview->windowFlags() & Qt::FramelessWindowHint);
    preview->close();
}

} // namespace
