#include "design_support/property_grid_fixture.h"

#include <gtest/gtest.h>

namespace {

// Each edit of a cell that is finished is an undo step of its own, also
// when the next edit is of the same row.
TEST(GridEditSteps, TwoFinishedEditsOfOneRowAreTwoSteps)
{
    TGridProject project;
    QWidget& button = project.addObject(kindButton);
    project.grid.showObject(button, *project.mainPage);
    const int width = project.grid.rowOf("Width");
    const QString first = project.grid.valueAt(width);
    project.grid.editRow("Width", "123");
    for (const char* typed : {"1", "14", "140"})
        project.grid.setCellText(width, typed);
    project.grid.finishEdit(width);
    QUndoStack& stack = project.document.undoStack();
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    EXPECT_EQ(button.width(), 123);
    EXPECT_EQ(project.grid.valueAt(width), "123");
    stack.undo();
    EXPECT_EQ(project.grid.valueAt(width), first);
}

} // namespace
