/*
 * Checks what happens to actions that refer to a page by name when that page is renamed in the
 * grid. The fixture points two actions at the page Details, and the grid asks whether they should
 * follow. Yes changes the name and both links in one undo step, No changes the name alone, and a
 * page without links is renamed without a question.
 */
#include "design_support/property_grid_fixture.h"

#include "design_core/object_properties.h"
#include "objects/dfm_value.h"
#include "support/recording_message_service.h"

#include <gtest/gtest.h>

namespace {

// A sub page shown by a button of the main page and by the start action
// of another page.
class PageRenameLinks : public ::testing::Test {
protected:
    // The body runs after all member initialisers, so the pages and the button declared below
    // already exist here.
    PageRenameLinks()
    {
        setObjectProperty(m_button, "ClickAction", TDfmValue::fromString("Show SubPage"));
        setObjectProperty(m_button, "Files", TDfmValue::fromString("Details"));
        m_exit.StartAction = QStringLiteral("Show SubPage");
        m_exit.Files = QStringLiteral("Details");
        m_project.grid.showPage(m_sub);
    }

    // Reads one link through the object's properties and the other from the page's field, so a
    // single comparison covers both kinds of holder.
    QStringList links() const { return {objectPropertyText(m_button, "Files"), m_exit.Files}; }

    // Must stay first: members are initialised in declaration order, and the references below are
    // bound to what this project creates.
    TGridProject m_project;
    A_CForm& m_sub = m_project.addPage("Details", "SubPage0");
    A_CForm& m_exit = m_project.addPage("Exit Page", "ExitPage");
    QWidget& m_button = m_project.addObject(kindButton);
    TRecordingMessageService m_messages;
};

TEST_F(PageRenameLinks, TheActionsFollowARenameInTheSameStep)
{
    m_messages.answers = {TMessageAnswer::Yes};
    m_project.grid.editRow("Page name", "More");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].buttons, TMessageButtons::YesNo);
    // The two are the button's click action and the start action of Exit Page.
    EXPECT_TRUE(m_messages.shown[0].text.contains("2 \"Show SubPage\""));
    EXPECT_EQ(m_sub.PageName, "More");
    EXPECT_EQ(links(), QStringList({"More", "More"}));

    QUndoStack& stack = m_project.document.undoStack();
    // Name and links share one step, so the single undo below must restore all three.
    EXPECT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(m_sub.PageName, "Details");
    EXPECT_EQ(links(), QStringList({"Details", "Details"}));
    stack.redo();
    EXPECT_EQ(links(), QStringList({"More", "More"}));
}

TEST_F(PageRenameLinks, NoLeavesTheActionsAsTheyWere)
{
    m_messages.answers = {TMessageAnswer::No};
    m_project.grid.editRow("Page name", "More");
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_sub.PageName, "More");
    EXPECT_EQ(links(), QStringList({"Details", "Details"}));
}

TEST_F(PageRenameLinks, APageNoActionShowsIsRenamedWithoutAQuestion)
{
    m_project.grid.showPage(m_exit);
    m_project.grid.editRow("Page name", "Goodbye");
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_exit.PageName, "Goodbye");
}

} // namespace
