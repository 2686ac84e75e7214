/*
 * Triggers the Option menu's actions on an open project and checks the effect on the page already
 * shown. Labels are made with the palette and dragged through the glass, so the settings are
 * tested where the author meets them. The colour test also runs the dialogs, which are answered by
 * functions queued beforehand.
 */
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"

#include "design_editors/design_color_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "objects/object_kinds.h"

#include <QAction>
#include <QColorDialog>

namespace {

// The Option menu acts on the page being designed at once, without a
// change of page in between.
class OptionEffects : public TShippedSurfaceTest {
protected:
    // The new object is the sole selection after a palette click, so the first selected object is
    // the label. The value is null when nothing was made, which callers check.
    QWidget* createLabel(QPoint at)
    {
        m_form->palette().chooseTool(kindLabel);
        click(glass(), at);
        return current().selectedObjects().value(0);
    }

    // Drags the object by its middle.
    void dragBy(QWidget& object, QPoint offset)
    {
        const QPoint middle = object.geometry().center();
        drag(glass(), middle, middle + offset);
    }
};

TEST_F(OptionEffects, SnappingUntickedMovesByThePixel)
{
    QWidget* label = createLabel({300, 300});
    ASSERT_TRUE(label);
    ASSERT_TRUE(actions().snapToGrid->isChecked());
    actions().snapToGrid->trigger();
    const QPoint before = label->pos();
    dragBy(*label, {13, 0});
    EXPECT_EQ(label->pos(), before + QPoint(13, 0));

    actions().snapToGrid->trigger();
    const int x = label->x();
    dragBy(*label, {13, 0});
    // The distance moved is measured, not the position: the free move of 13 may have left the
    // label off the grid, and snapping works on the offset.
    EXPECT_EQ((label->x() - x) % m_form->settings().GridX, 0) << "snapping is back";
    EXPECT_NE(label->x(), x + 13);
}

TEST_F(OptionEffects, KeepInFormUntickedLetsAnObjectLeaveThePage)
{
    QWidget* label = createLabel({300, 300});
    ASSERT_TRUE(label);
    ASSERT_TRUE(actions().keepInForm->isChecked());
    // An offset of a whole page width would carry the label past the right edge from any starting
    // point on the page.
    dragBy(*label, {current().width(), 0});
    EXPECT_LE(label->geometry().right(), current().width()) << "kept on the page";

    actions().keepInForm->trigger();
    dragBy(*label, {current().width(), 0});
    EXPECT_GT(label->geometry().right(), current().width());
}

TEST_F(OptionEffects, DesignColoursReachTheGrabsShown)
{
    QWidget* label = createLabel({300, 300});
    ASSERT_TRUE(label);
    const TMover* frame = resizer().frameOf(label);
    ASSERT_TRUE(frame && frame->grabs[0]);
    m_dialogs.answers.push_back([this](QDialog& dialog) {
        auto& colours = dynamic_cast<TDesignColorForm&>(dialog);
        // The inner answer is queued while the outer dialog is being answered, so it is there when
        // pickColour opens the colour dialog.
        m_dialogs.answers.push_back([](QDialog& colourDialog) {
            dynamic_cast<QColorDialog&>(colourDialog).setCurrentColor(Qt::blue);
            return int(QDialog::Accepted);
        });
        colours.pickColour(TDesignColorForm::Normal);
        return int(QDialog::Accepted);
    });
    actions().designColor->trigger();
    ASSERT_EQ(m_form->settings().NColor, clBlue);
    // The frame was looked up before the change and the label was not selected again, so these are
    // the grabs that were already on show.
    for (const auto& grab : frame->grabs)
        EXPECT_EQ(grab->colour(), clBlue);
}

} // namespace
