/*
 * Checks that property grid edits can be undone and redone without leaving a trace in the project.
 * The tests on shipped projects save once for a baseline, edit row by row, save again, then run
 * the document's undo stack to its end and compare the bytes of the saved files. The tests on a
 * bare TGridProject count the steps on the stack instead and read values back from the grid.
 */
#include "design_support/property_grid_fixture.h"
#include "design_support/shipped_project_fixture.h"

#include "design_core/designer_document.h"
#include "design_grid/property_pane.h"
#include "storage/page_list.h"
#include "support/recording_message_service.h"

#include <gtest/gtest.h>

namespace {

// The objects on the page, in the order of its children.
QList<QWidget*> objectsOf(const A_CForm& page)
{
    QList<QWidget*> objects;
    // The cast gives null for a child that is no widget, so it has to come before kindOf, which
    // takes a reference.
    for (QObject* child : page.Window->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && kindOf(*widget) != kindNone)
            objects.append(widget);
    return objects;
}

using GridUndoInTheDesigner = TShippedProjectTest;

TEST_F(GridUndoInTheDesigner, UndoingEveryEditSavesTheProjectAsItWas)
{
    // The baseline is what the designer itself writes, so a shipped file that is merely laid out
    // differently cannot fail the comparison at the end.
    ASSERT_TRUE(m_form->save());
    const QMap<QString, QByteArray> saved = savedProject(m_base);
    // savedProject returns an empty map when it finds no files, and two empty maps would compare
    // equal.
    ASSERT_FALSE(saved.empty());

    A_CForm& page = *m_form->document().pages().currentPage;
    TPropertyPane& pane = m_form->propertyPane();
    TPropertyGrid& grid = pane.grid();
    pane.showPage(page);
    grid.editRow("Page name", "Renamed page");
    grid.editRow("Width", "500");
    grid.editRow("FadeIn", "False");
    grid.editRow("Start Action", "Show Message");
    grid.editRow("Message", "Hello");
    grid.editRow("FormShape", "OutShape");
    grid.editRow("NumPoints", "7");
    grid.editRow("BorderStyle", "ToolWindow");
    EXPECT_EQ(m_form->pageTabs().tabText(m_form->pageTabs().currentIndex()), "Renamed page");

    const QList<QWidget*> objects = objectsOf(page);
    ASSERT_FALSE(objects.isEmpty());
    // One list of labels is tried on every object, so a row that takes no edit is tolerated; the
    // count only makes sure that the loop changed something.
    int edits = 0;
    for (QWidget* object : objects) {
        pane.showSelection({object}, page);
        for (const auto& [label, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Name", "Renamed"},
                 {"Caption", "A new caption"},
                 {"Left", "3"},
                 {"Height", "41"},
                 {"Hint", "a hint"},
                 {"Angle", "45"},
                 {"Click Action", "Visit Website"},
                 {"Url", "http://example.org"},
                 {"MouseEnterSoundType", "Sound3"}})
            edits += grid.editRow(label, text) ? 1 : 0;
    }
    ASSERT_GT(edits, 0);
    EXPECT_TRUE(m_form->document().isModified());
    // Saving in mid-history must leave the stack intact: the undos below have to pass this save to
    // reach the baseline.
    ASSERT_TRUE(m_form->save());
    EXPECT_NE(savedProject(m_base), saved);

    QUndoStack& stack = m_form->document().undoStack();
    while (stack.canUndo())
        stack.undo();
    EXPECT_TRUE(m_form->document().isModified()); // away from the last save
    ASSERT_TRUE(m_form->save());
    EXPECT_EQ(savedProject(m_base), saved);
}

// On a project with a clip, labels that size themselves and viewer lists:
// the rows whose change brings more along (a start action's file and close,
// a renamed object's list entry, a backup caption, a clip, a frame's sound,
// a content size) are undone and redone with it.
class GridUndoOfSideEffects : public TShippedProjectTest {
protected:
    // Replaces the base SetUp instead of calling it, so the designer starts only once, on this
    // project.
    void SetUp() override { startOn(QStringLiteral("Example2")); }
};

TEST_F(GridUndoOfSideEffects, UndoAllSavesTheProjectAsItWasAndRedoAllAsEdited)
{
    ASSERT_TRUE(m_form->save());
    const QMap<QString, QByteArray> saved = savedProject(m_base);
    TPropertyPane& pane = m_form->propertyPane();
    TPropertyGrid& grid = pane.grid();
    const TPageList& pages = m_form->document().pages();
    int objectEdits = 0;
    for (int index = 0; index < pages.count(); ++index) {
        A_CForm& page = pages.at(index);
        pane.showPage(page);
        grid.editRow("Start Action", "Open File");
        grid.editRow("File", "\\Docs\\readme.txt");
        grid.editRow("Close", "True");
        // Changing the action resets what the previous one had set, here the file to empty and
        // Close from True to False. Undo must bring both back along with the action.
        grid.editRow("Start Action", "Show Message");
        EXPECT_EQ(page.Files, "") << "a new start action starts without a file";
        EXPECT_EQ(page.Closeb, "False");
        for (QWidget* object : objectsOf(page)) {
            pane.showSelection({object}, page);
            for (const auto& [label, text] :
                 std::initializer_list<std::pair<const char*, const char*>>{
                     {"Name", "Renamed"},
                     {"AutoSize", "True"},
                     {"Caption", "A caption that is longer than before"},
                     {"Avi File", "\\clips\\other.avi"},
                     {"MouseEnterSoundType", "Sound5"},
                     {"Click Action", "Open File"},
                     {"File", "\\Docs\\readme.txt"}})
                objectEdits += grid.editRow(label, text) ? 1 : 0;
        }
    }
    ASSERT_GT(objectEdits, 0);
    ASSERT_TRUE(m_form->save());
    // Taken before the undos, as the state that redoing everything has to reproduce.
    const QMap<QString, QByteArray> edited = savedProject(m_base);
    EXPECT_NE(edited, saved);

    QUndoStack& stack = m_form->document().undoStack();
    while (stack.canUndo())
        stack.undo();
    ASSERT_TRUE(m_form->save());
    EXPECT_EQ(savedProject(m_base), saved);
    // Nothing may be edited between the undos and this loop, since a push onto a QUndoStack
    // discards the steps that could be redone.
    while (stack.canRedo())
        stack.redo();
    ASSERT_TRUE(m_form->save());
    EXPECT_EQ(savedProject(m_base), edited);
}

TEST(GridUndo, TypingIntoOneRowIsOneStep)
{
    TGridProject project;
    QWidget& label = project.addObject(kindLabel);
    project.grid.showObject(label, *project.mainPage);
    const int caption = project.grid.rowOf("Caption");
    // Each call stands for the cell's text after a keystroke; the four together must make one
    // step.
    for (const char* typed : {"H", "He", "Hel", "Hello"})
        project.grid.setCellText(caption, typed);
    project.grid.finishEdit(caption);
    QUndoStack& stack = project.document.undoStack();
    EXPECT_EQ(stack.count(), 1);
    // The other row comes between the two caption edits, so the stack holds Hello, the hint and
    // Bye: three steps.
    project.grid.editRow("Hint", "x");
    project.grid.editRow("Caption", "Bye");
    EXPECT_EQ(stack.count(), 3);

    // The undos take back Bye, then the hint, then Hello as a whole. The single redo therefore
    // gives Hello at once, not H.
    stack.undo();
    EXPECT_EQ(project.grid.valueAt(caption), "Hello"); // the grid follows
    stack.undo();
    stack.undo();
    EXPECT_EQ(project.grid.valueAt(caption), "New Label");
    EXPECT_EQ(project.grid.valueAt(project.grid.rowOf("Hint")), "");
    stack.redo();
    EXPECT_EQ(project.grid.valueAt(caption), "Hello");
}

TEST(GridUndo, ARefusedValueLeavesNoStep)
{
    TGridProject project;
    TRecordingMessageService messages;
    project.grid.showPage(*project.mainPage);
    project.grid.editRow("NumPoints", "70");
    project.grid.editRow("FadeInStep(%)", "0");
    // Zero also means that creating the project and showing its page put nothing on the stack.
    EXPECT_EQ(project.document.undoStack().count(), 0);
    EXPECT_FALSE(project.document.isModified());
}

} // namespace
