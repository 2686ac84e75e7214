/*
 * Follows an edit from the designer's grid through the saved project file into the player's
 * window. The test edits a label by typing and by two dialogs, saves, then reads the file with
 * fresh player objects and finds the label there by its object name. Nothing but the saved file
 * and that name links the two halves.
 */
#include "design_support/shipped_project_fixture.h"

#include "controls/my_label.h"
#include "design_core/designer_document.h"
#include "design_editors/color_form.h"
#include "design_grid/property_pane.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"

#include <QFontDatabase>
#include <QFontDialog>

#include <gtest/gtest.h>

namespace {

using GridToPlayer = TShippedProjectTest;

// A Label of the shipped project, changed through the grid and its pickers
// and saved, reads back in the player with its new caption, font and colour.
TEST_F(GridToPlayer, ALabelChangedInTheGridReachesThePlayer)
{
    A_CForm& page = *m_form->document().pages().currentPage;
    ASSERT_EQ(page.TabName, "MainPage");
    // The empty name matches every label, so this takes the first one lying directly on the page.
    TMyLabel* label = page.Window->findChild<TMyLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(label, nullptr);

    TPropertyPane& pane = m_form->propertyPane();
    pane.showSelection({label}, page);
    EXPECT_TRUE(pane.heading().startsWith("Objects "));
    TPropertyGrid& grid = pane.grid();
    ASSERT_TRUE(grid.editRow("Caption", "Welcome aboard"));
    QString family;
    // The answers are used in the order of the presses below: first the font dialog, then the
    // colour form.
    m_dialogs.answers = {[&](QDialog& dialog) {
                             auto& fonts = dynamic_cast<QFontDialog&>(dialog);
                             const QStringList families = QFontDatabase::families();
                             fonts.setCurrentFont(QFont(families.value(families.size() / 2), 18));
                             // Qt may replace the family asked for, so the one the dialog holds is
                             // kept for comparison.
                             family = fonts.currentFont().family();
                             return int(QDialog::Accepted);
                         },
                         [](QDialog& dialog) {
                             dynamic_cast<TColorForm&>(dialog).showColour(clYellow);
                             return int(QDialog::Accepted);
                         }};
    grid.pressEditButton(grid.rowOf("Font"));
    grid.pressEditButton(grid.rowOf("FontBackColor"));
    ASSERT_TRUE(m_form->save());

    TPageList pages;
    // Declared before the project, which is handed references to these objects and so has to be
    // destroyed before them.
    TAutoRunForm window;
    TCustomHintLabel hintSettings;
    TPlayerProject project(pages, window, hintSettings, m_base);
    project.read(m_base + QStringLiteral("/AutoRunSrc/AutoRunSrc.bin"));
    TMyLabel* shown = window.findChild<TMyLabel*>(label->objectName());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Caption(), "Welcome aboard");
    EXPECT_EQ(shown->FontOut.Name, family);
    EXPECT_EQ(shown->Font.Name, family);
    EXPECT_EQ(shown->FontOut.Size(), 18);
    // One pick in the FontBackColor row has to reach both the colour of the normal state and the
    // label's present colour.
    EXPECT_EQ(shown->FontOutColor, clYellow);
    EXPECT_EQ(shown->Color, clYellow);
}

} // namespace
