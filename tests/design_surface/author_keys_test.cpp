/*
 * Drives the designer with real key events and checks that the shortcuts change the design. The
 * surface keys go to the glass widget, and their effect is read back from the resizer's frames and
 * the page's selection. The rich text keys go to the editor inside its form, and their effect is
 * read from the cursor's format. In both tests the window must be active and the target widget
 * focused before a key is sent.
 */
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"

#include "design_editors/rich_text_box_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "objects/object_kinds.h"

#include <QTest>
#include <QTextEdit>

namespace {

// Keys an author expects, beside the ones the menus name.
using AuthorKeys = TShippedSurfaceTest;

TEST_F(AuthorKeys, DeleteCtrlAAndCtrlYWorkOnTheDesignSurface)
{
    m_form->palette().chooseTool(kindLabel);
    click(glass(), {300, 300});
    QWidget* label = current().selectedObjects().value(0);
    ASSERT_TRUE(label);
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    glass().setFocus();

    QTest::keyClick(&glass(), Qt::Key_A, Qt::ControlModifier);
    // The comparison is with the number of frames, so the count stays right whatever objects the
    // project already holds.
    EXPECT_EQ(current().selectedObjects().size(), qsizetype(resizer().frames().size()));

    selectObjects(current(), {label});
    QTest::keyClick(&glass(), Qt::Key_Delete);
    // The frame lookup stands for the object's existence: no frame after Delete, one again after
    // undo, none after redo.
    EXPECT_EQ(resizer().frameOf(label), nullptr);
    QTest::keyClick(&glass(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(resizer().frameOf(label), nullptr);
    QTest::keyClick(&glass(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(resizer().frameOf(label), nullptr);
}

TEST(RichTextKeys, CtrlBAndCtrlIMakeTheSelectionBoldAndItalic)
{
    TRichTextBoxForm form({QStringLiteral("{\\rtf1\\ansi plain words\\par}")});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTextEdit& edit = form.edit();
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_I, Qt::ControlModifier);
    const QTextCharFormat format = edit.textCursor().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontItalic());
}

} // namespace
