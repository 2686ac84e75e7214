/*
 * Checks that a colour set in the font dialog reaches the object's font and its palette, and that
 * a rejected dialog yields no font. Queued lambdas stand in for the user: each gets the open
 * dialog, works its colour box and returns the result code. One test goes through the grid's edit
 * button, the other calls chooseFont directly.
 */
#include "design_support/property_grid_fixture.h"

#include "controls/my_button.h"
#include "controls/my_label.h"
#include "design_editors/colour_box.h"
#include "design_editors/font_choice.h"
#include "design_grid/value_pickers.h"
#include "support/recording_dialog_service.h"

#include <gtest/gtest.h>

namespace {

// The font dialog carries the text colour, so that the text of a Label,
// Button, Memo, Edit or CheckBox can be given one.
TEST(FontColour, TheFontDialogSetsTheTextColourOfTheObjects)
{
    TGridProject project;
    TValuePickers pickers(project.grid);
    TRecordingDialogService dialogs;
    for (const TObjectKind kind : {kindLabel, kindButton, kindMemo, kindEdit, kindCheckBox}) {
        SCOPED_TRACE(int(kind));
        QWidget& object = project.addObject(kind);
        project.grid.showObject(object, *project.mainPage);
        TColor shown = clNone;
        // The lambda holds a reference to this pass's variable, so the dialog must open, and use
        // up the answer, before the pass ends.
        dialogs.answers.push_back([&shown](QDialog& dialog) {
            TColourBox& colour = dynamic_cast<TFontColourDialog&>(dialog).colourBox();
            shown = colour.colour();
            colour.setColour(clMaroon);
            return int(QDialog::Accepted);
        });
        const int row = project.grid.rowOf("Font");
        ASSERT_GE(row, 0);
        // Taken before the button is pressed, since the edit replaces the stored font.
        const TFont before = project.grid.currentValue(row).value<TFont>();
        project.grid.pressEditButton(row);
        EXPECT_EQ(shown, before.Color) << "the dialog opens on the present colour";
        EXPECT_EQ(project.grid.currentValue(row).value<TFont>().Color, clMaroon);
        EXPECT_EQ(object.palette().color(object.foregroundRole()), toQColor(clMaroon))
            << "the object on the page shows it";
    }
}

TEST(FontColour, CancelKeepsTheFontAndItsColour)
{
    TRecordingDialogService dialogs;
    dialogs.answers.push_back([](QDialog& dialog) {
        dynamic_cast<TFontColourDialog&>(dialog).colourBox().setColour(clMaroon);
        return int(QDialog::Rejected);
    });
    TFont font;
    font.Color = clNavy;
    EXPECT_FALSE(chooseFont(font).has_value());
    // The recorded title proves that a dialog did open, so the empty result comes from the
    // rejection.
    EXPECT_EQ(dialogs.titles, QStringList{"Font"});
}

} // namespace
