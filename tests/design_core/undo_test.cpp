/*
 * Checks that a project's modified state follows its undo stack, and that the edit menu acts on
 * that stack. A small command that swaps a page's name plays the part of an editing command: it is
 * pushed, undone and redone, with saves and command-less changes in between. Three tests use a
 * bare document with an owner that counts freed pages, and the last one drives a whole main form.
 * The owner is declared before the document, because the document still calls it while being
 * destroyed.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"

#include <QAction>
#include <QSignalSpy>
#include <QUndoCommand>

#include <gtest/gtest.h>

namespace {

// A change to the project as the editing commands make them.
class RenamePage : public QUndoCommand {
public:
    RenamePage(A_CForm& page, QString name)
        : m_page(page)
        , m_name(std::move(name))
    {
        setText(QStringLiteral("Rename Page"));
    }
    // QUndoStack::push() calls redo() at once, so the first swap puts the new name on the page and
    // leaves the old one in m_name. The same swap then serves as undo, which holds as long as the
    // two calls strictly alternate.
    void redo() override { std::swap(m_page.PageName, m_name); }
    void undo() override { std::swap(m_page.PageName, m_name); }

private:
    // A reference, so the page must stay alive for as long as the stack may run this command.
    A_CForm& m_page;
    QString m_name;
};

class PageOwner : public TPageWindowOwner {
public:
    void pageFreed(A_CForm&) override { ++freed; }
    int freed = 0;
};

TEST(DesignerDocument, IsModifiedWhileAwayFromTheSavedState)
{
    PageOwner owner;
    TDesignerDocument document("/base", owner);
    A_CForm& page = document.pages().append(newDesignerPage("Main Page", "MainPage"));
    QSignalSpy modified(&document, &TDesignerDocument::modifiedChanged);
    EXPECT_FALSE(document.isModified());

    document.undoStack().push(new RenamePage(page, "Start"));
    EXPECT_TRUE(document.isModified());
    document.undoStack().undo();
    EXPECT_FALSE(document.isModified()); // back where it was saved
    EXPECT_EQ(page.PageName, "Main Page");
    document.undoStack().redo();
    // Moves the clean point to just after the rename. From here undo leads away from the saved
    // state and redo leads back to it.
    document.markSaved();
    EXPECT_FALSE(document.isModified());
    document.undoStack().undo();
    EXPECT_TRUE(document.isModified()); // the saved project had the new name
    document.undoStack().redo();
    EXPECT_FALSE(document.isModified());
    // One signal for each change of state: push true, undo false, redo true, markSaved false, undo
    // true, redo false. The count is asserted because at(5) below needs six entries.
    ASSERT_EQ(modified.count(), 6);
    EXPECT_EQ(modified.at(0).at(0).toBool(), true);
    EXPECT_EQ(modified.at(5).at(0).toBool(), false);
}

TEST(DesignerDocument, AChangeWithoutACommandKeepsItModifiedUntilSaved)
{
    PageOwner owner;
    TDesignerDocument document("/base", owner);
    A_CForm& page = document.pages().append(newDesignerPage("Main Page", "MainPage"));
    document.undoStack().push(new RenamePage(page, "Start"));
    // The undo that follows brings the stack back to its clean index, so the stack alone would
    // report no change. The mark has to survive that until markSaved().
    document.markModified();
    document.undoStack().undo();
    EXPECT_TRUE(document.isModified());
    document.markSaved();
    EXPECT_FALSE(document.isModified());
}

TEST(DesignerDocument, FreesItsPagesThroughTheirOwner)
{
    PageOwner owner;
    {
        // The inner scope destroys the document while the owner is still alive to be asked for its
        // count.
        TDesignerDocument document("/base", owner);
        document.pages().append(newDesignerPage("Main Page", "MainPage"));
        document.pages().append(newDesignerPage("SubPage0", "SubPage0"));
    }
    EXPECT_EQ(owner.freed, 2);
}

TEST(DesignerUndo, EditMenuFollowsTheOpenProjectsStack)
{
    TDesignerFolder folder;
    folder.addShippedProject();
    const auto form = startDesigner(folder);
    QAction* undo = form->actions().undo;
    QAction* redo = form->actions().redo;
    EXPECT_EQ(undo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    EXPECT_EQ(redo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    A_CForm& page = form->document().pages().at(0);
    // The command's text becomes part of the menu entry: "Undo " followed by "Rename Page".
    form->document().undoStack().push(new RenamePage(page, "Start"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo Rename Page");
    undo->trigger();
    EXPECT_EQ(page.PageName, "Main Page");
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_FALSE(form->document().isModified());
    redo->trigger();
    EXPECT_EQ(page.PageName, "Start");
    EXPECT_TRUE(form->document().isModified());

    // A project opened or made anew starts with an empty stack.
    form->startBlankProject(folder.path());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_FALSE(form->document().isModified());
}

} // namespace
