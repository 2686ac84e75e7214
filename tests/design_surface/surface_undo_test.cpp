/*
 * Checks undo and redo of surface work by what gets saved. A run of edits over several pages is
 * made with mouse and menu, then the stack is wound back to the start and forward again. The saved
 * files, kept as a map from path to bytes, must equal those taken before and after the edits.
 * Comparing whole files also catches damage that no single property check would look for.
 */
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"

#include "design_core/designer_document.h"
#include "design_editors/select_page_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "objects/object_kinds.h"

#include <QMap>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class DesignerSurfaceUndo : public TShippedSurfaceTest {
protected:
    // The answer has to be queued first, because the trigger opens the page dialog and needs its
    // result before returning.
    void addSubPage()
    {
        m_dialogs.answers.push_back([](QDialog& dialog) {
            static_cast<TSelectPageForm&>(dialog).kindButton(TPageKind::Sub)->setChecked(true);
            return int(QDialog::Accepted);
        });
        m_form->actions().addPage->trigger();
    }
};

TEST_F(DesignerSurfaceUndo, UndoingEverythingSavesTheProjectAsBeforeAndRedoAsAfter)
{
    const QMap<QString, QByteArray> before = save();
    QUndoStack& stack = m_form->document().undoStack();

    QWidget* label = create(kindLabel, {300, 300});
    QWidget* button = create(kindButton, {400, 260});
    create(kindImage, {240, 340});
    drag(glass(), label->geometry().center(), label->geometry().center() + QPoint(40, 17));
    TMover& frame = *current().resizer().frameOf(button);
    // The button is picked from the list and not by a click on the page, and its grabs exist once
    // it is selected.
    chooseInObjectList(*button);
    ASSERT_EQ(current().selectedObjects(), QList<QWidget*>{button});
    drag(glass(), *frame.grabs[grabBottomRight], {2, 2}, {34, 18});
    // Both in one drag.
    click(glass(), label->geometry().center(), Qt::ControlModifier);
    ASSERT_EQ(current().selectedObjects().size(), 2);
    drag(glass(), button->geometry().center(), button->geometry().center() - QPoint(64, 32));
    addSubPage();
    addSubPage();
    m_form->pageTabs().setCurrentIndex(m_form->pageTabs().count() - 1);
    create(kindText, {24, 24});
    create(kindMediaPlayer, {300, 300});
    m_form->pageTabs().setCurrentIndex(m_form->pageTabs().count() - 2);
    m_form->actions().deletePage->trigger();
    const QMap<QString, QByteArray> after = save();
    ASSERT_NE(after, before);
    ASSERT_TRUE(after.contains("AutoRunSrc/AutoRunSrc.bin"));

    const int steps = stack.index();
    QStringList texts;
    for (int i = 0; i < stack.count(); ++i)
        texts += stack.text(i);
    // Three objects made, a move, a resize, a move of two objects, two pages, two more objects and
    // a page deleted: 3 + 1 + 1 + 1 + 2 + 2 + 1 = 11. Changing tabs and selecting add no step.
    EXPECT_EQ(steps, 11) << "a drag is one step: " << texts.join(", ").toStdString();
    while (stack.canUndo())
        stack.undo();
    EXPECT_EQ(save(), before);
    while (stack.canRedo())
        stack.redo();
    EXPECT_EQ(save(), after);
}

} // namespace
