/*
 * Drives the designer through its actions and checks what the commands offer and what the views
 * show afterwards. A test creates objects on the current page, selects them, triggers an action
 * and then looks at the enabled states, the object list, the drawn grabs or the dialog that
 * opened. Dialogs and message boxes are answered from queues in the fixture, which have to be
 * filled before the action that opens them is triggered.
 */
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"

#include "controls/my_phtml.h"
#include "design_core/designer_document.h"
#include "design_editing/edit_geometry.h"
#include "design_editing/edit_menu.h"
#include "design_editing/object_list.h"
#include "design_editors/copy_file_form.h"
#include "design_editors/object_size_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "design_templates/new_project_form.h"
#include "objects/object_kinds.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

namespace {

// What the commands offer and what the views show for the selection of
// the current page.
class EditState : public TShippedSurfaceTest {};

TEST_F(EditState, TheObjectMenuOffersTheEditMenusItems)
{
    // The comparison is by action pointer, so the object menu has to hold the very actions of the
    // edit menu. Their enabled and checked states then agree without any copying.
    const TDesignerActions& a = actions();
    const QList<QAction*> expected = {a.startAction,
                                      a.clickAction,
                                      a.alignMenu->menuAction(),
                                      a.sizeMenu->menuAction(),
                                      a.copy,
                                      a.paste,
                                      a.deleteObjects,
                                      a.clear,
                                      a.bringToFront,
                                      a.sendToBack,
                                      a.lock,
                                      a.clone,
                                      a.selectAll};
    // The menu the design surface opens on a right click.
    const auto* menu = m_form->findChild<QMenu*>("ObjectMenu");
    // A missing menu has to end the test here, as the loop below reads through the pointer.
    ASSERT_NE(menu, nullptr);
    QList<QAction*> items;
    // Separators are actions as well and would upset the comparison of the order.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items += action;
    EXPECT_EQ(items, expected);
    QStringList captions;
    for (const QAction* action : items)
        captions += action->text();
    EXPECT_EQ(captions, QStringList({"&Start Action", "&Click Action", "Align", "Size", "Copy",
                                     "Paste", "Delete", "Clear", "Bring to Front", "Send to Back",
                                     "Lock", "Clone", "Select All"}));
}

// Copy puts the objects on the system clipboard as well; once they are
// gone, that copy offers nothing to paste in this designer.
TEST_F(EditState, PasteIsOffOnceTheCopiedObjectsAreGone)
{
    const QString base = m_base;
    const auto newProject = [base](QDialog& dialog) {
        // A cast to a reference throws when another dialog than the expected one opens, so a wrong
        // dialog cannot pass for the right one.
        dynamic_cast<TNewProjectForm&>(dialog).folderEdit().setText(base);
        return int(QDialog::Accepted);
    };
    const auto openProject = [base](QDialog& dialog) {
        dynamic_cast<TCopyFileForm&>(dialog).selectFolder(base);
        return int(QDialog::Accepted);
    };
    // Four ways to lose the copied objects: two remove them from the page, two replace the whole
    // project.
    const struct {
        const char* removal;
        std::function<void()> run;
    } cases[] = {
        {"Delete", [this] { actions().deleteObjects->trigger(); }},
        {"Clear", [this] { actions().clear->trigger(); }},
        {"New Project",
         [this, newProject] {
             // Answers the save prompt with No, which lets the command go on to its dialog without
             // saving the changed project.
             m_messages.answers = {TMessageAnswer::No};
             m_dialogs.answers.push_back(newProject);
             actions().newProject->trigger();
         }},
        {"Open",
         [this, openProject] {
             m_messages.answers = {TMessageAnswer::No};
             m_dialogs.answers.push_back(openProject);
             actions().open->trigger();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.removal);
        // Created anew in each round, because the previous round removed its label or replaced the
        // project it was on.
        QWidget* label = create(kindLabel, {300, 300});
        ASSERT_TRUE(label);
        select({label});
        actions().copy->trigger();
        EXPECT_TRUE(actions().paste->isEnabled());
        each.run();
        // A leftover answer would mean that the dialog never opened and the project was not
        // replaced.
        EXPECT_TRUE(m_dialogs.answers.empty()) << "the command asked what was scripted";
        EXPECT_FALSE(actions().paste->isEnabled());
        const size_t frames = resizer().frames().size();
        // Calls the menu's function directly, so the check does not rest on the disabled action
        // holding the paste back.
        m_form->editMenu().paste(); // as Ctrl+V would, had it stayed on
        EXPECT_EQ(resizer().frames().size(), frames) << "nothing was pasted";
    }
    // New Project and Open prompt once each. Delete, Clear and the four direct pastes therefore
    // showed no message.
    EXPECT_TRUE(m_messages.shown.size() == 2u) << "only the two save prompts";
}

TEST_F(EditState, TheObjectListShowsNoEntryForSeveralObjects)
{
    QWidget* first = create(kindButton, {300, 100});
    QWidget* second = create(kindButton, {300, 300});
    const QComboBox& list = m_form->objectList().box();
    select({first});
    EXPECT_TRUE(m_form->objectList().entryText(list.currentIndex()).contains(first->objectName()));
    select({first, second});
    // The index -1 is how a combo box shows no current entry, while 0 would name the page.
    EXPECT_EQ(list.currentIndex(), -1);
    actions().selectAll->trigger();
    EXPECT_EQ(list.currentIndex(), -1);
    select({second});
    EXPECT_TRUE(m_form->objectList().entryText(list.currentIndex()).contains(second->objectName()));
}

TEST_F(EditState, ABrowserWithoutAPageShowsItsNameAfterAPageChange)
{
    auto* browser = qobject_cast<TMyPHtmlG*>(create(kindBrowser, {300, 300}));
    ASSERT_TRUE(browser);
    auto* named = qobject_cast<TMyPHtmlG*>(create(kindBrowser, {50, 380}));
    ASSERT_TRUE(named);
    named->Files = QStringLiteral("http://example.org");
    // Both captions are emptied, so a caption found later can only come from the page change.
    for (TMyPHtmlG* each : {browser, named})
        each->setCaption(QString());
    // Called directly, without switching to another page, so both browsers stay on the current
    // one.
    m_form->pageChanged();
    EXPECT_EQ(browser->Caption(), browser->objectName());
    EXPECT_EQ(named->Caption(), "") << "one that names a page keeps its caption";
}

// All three grab colours are red by default: a locked object's grabs are
// told apart by their shape.
TEST_F(EditState, ALockedObjectsGrabsAreHollow)
{
    QWidget* label = create(kindLabel, {300, 300});
    ASSERT_TRUE(label);
    select({label});
    const TMover* frame = resizer().frameOf(label);
    // Grabbed from the glass, on which the grabs are drawn, as the reference for the edge colour.
    // Equal pixels at the corner and further in show that an unlocked grab is filled.
    const QImage unlocked = glass().grab(frame->grabs[0]->geometry()).toImage();
    EXPECT_EQ(unlocked.pixel(2, 2), unlocked.pixel(0, 0));
    actions().lock->trigger();
    // The lock changes the existing frame in place, so the pointer taken before it still serves
    // for the grabs below.
    ASSERT_TRUE(frame->locked);
    for (const auto& grab : frame->grabs) {
        EXPECT_EQ(grab->colour(), m_form->settings().LColor);
        const QImage image = glass().grab(grab->geometry()).toImage();
        EXPECT_EQ(image.pixel(0, 0), unlocked.pixel(0, 0)) << "the edge keeps the colour";
        // The inner pixel is white now while the corner kept its colour, which makes the grab an
        // outline.
        EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::white));
    }
}

// Starts on a project with more than one page, which the page change below depends on.
class EditStateOnSeveralPages : public EditState {
protected:
    void SetUp() override { startOn(QStringLiteral("Example1")); }
};

TEST_F(EditStateOnSeveralPages, TheObjectListShowsThePageAfterAPageChange)
{
    ASSERT_GE(m_form->pageTabs().count(), 2);
    ASSERT_FALSE(resizer().frames().empty());
    select({resizer().frames().front()->object});
    const QComboBox& list = m_form->objectList().box();
    // Entry 0 is the page itself, so the object of the first frame is entry 1.
    ASSERT_EQ(list.currentIndex(), 1);
    m_form->pageTabs().setCurrentIndex(1);
    // Without an object entry on this page, index 0 would be the one choice left and the last
    // check would say little.
    ASSERT_GE(list.count(), 2) << "the other page has objects too";
    EXPECT_TRUE(current().selectedObjects().isEmpty());
    EXPECT_EQ(list.currentIndex(), 0) << "the page's own entry, not one of its objects";
}

TEST_F(EditState, TheObjectSizeDialogStartsAtTheGridStepWithSeveralSelected)
{
    QWidget* first = create(kindButton, {300, 100});
    QWidget* second = create(kindButton, {300, 300});
    const int step = m_form->settings().GridX;
    // If the button were as wide as the grid step, the two cases below could not be told apart.
    ASSERT_NE(first->width(), step);
    const struct {
        QList<QWidget*> selection;
        int shown;
    } cases[] = {{{first}, first->width()}, {{first, second}, step}};
    QAction* widthToValue = itemFor(actions().sizes, TSizeCommand::WidthToValue);
    for (const auto& each : cases) {
        select(each.selection);
        int shown = 0;
        // The answer runs while the dialog is open, inside the trigger call below, and stores the
        // value shown. It rejects the dialog so that the first case does not resize the button for
        // the second.
        m_dialogs.answers.push_back([&shown](QDialog& dialog) {
            shown = static_cast<TObjectSizeForm&>(dialog).valueBox().value();
            return int(QDialog::Rejected);
        });
        widthToValue->trigger();
        EXPECT_EQ(shown, each.shown) << each.selection.size() << " selected";
    }
}

} // namespace
