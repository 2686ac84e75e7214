/*
 * Starts the whole main window in a folder of its own and checks it from the outside: menus, tool
 * bar, palette, the parts that can be hidden, the settings and the windows that commands open.
 * Recording services stand in for messages, dialogs and the shell. A test that needs a dialog
 * answered queues a function in m_dialogs.answers, triggers the command, and then reads the
 * recorded titles, messages or calls. Files that matter at start, such as the settings, must be
 * written before startDesigner, so some tests start a second designer.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_editors/design_color_form.h"
#include "design_grid/property_pane.h"
#include "design_surface/object_palette.h"
#include "design_templates/template_strip.h"
#include "designer/about_form.h"
#include "designer/command_tool_bar.h"
#include "designer/help_menu.h"
#include "designer/info_new_form.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"
#include "support/recording_shell_service.h"
#include "template_conversion/convert_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// "Caption (shortcut)" of every item of a menu, separators left out.
QStringList menuItems(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // The text keeps its "&" marks and its exact spelling, so the expected lists must hold
        // both. An item "Open..." with Ctrl+O becomes "Open... (Ctrl+O)", and one without a
        // shortcut stays bare.
        QString item = action->text();
        if (!action->shortcut().isEmpty())
            item += " (" + action->shortcut().toString() + ")";
        items += item;
    }
    return items;
}

// The title must match exactly. The result is null when no entry has it, and also when the entry
// has no menu below it.
QMenu* topMenu(const TMainForm& form, const QString& title)
{
    for (QAction* action : form.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Searches nested children too and accepts either the tool tip or the text, so buttons that show
// only a picture are found by their hint. The first match wins; without one the result is null.
QToolButton* toolButton(const QWidget& bar, const QString& hint)
{
    for (QToolButton* button : bar.findChildren<QToolButton*>())
        if (button->toolTip() == hint || button->text() == hint)
            return button;
    return nullptr;
}

class DesignerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.addShippedProject();
        // The groups are empty folders, made out of alphabetical order on purpose for the tab
        // test, which expects them sorted. They must exist before the designer starts.
        for (const char* group : {"Texts", "Buttons", "Media"})
            QDir(m_folder.path()).mkpath(QStringLiteral("Option/Objects/") + group);
        m_form = startDesigner(m_folder);
    }

    // Members are built in this order and destroyed in reverse, so the services and the folder are
    // there before the window starts and outlive it.
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    TRecordingShellService m_shell;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(DesignerWindow, MenusCarryTheirCaptionsAndShortcuts)
{
    QStringList titles;
    for (QAction* action : m_form->menuBar()->actions())
        titles += action->text();
    EXPECT_EQ(titles,
              QStringList({"File", "Objects", "Edit", "Page", "View", "Option", "Tools", "Help"}));
    EXPECT_EQ(
        menuItems(*topMenu(*m_form, "File")),
        QStringList({"New Project... (Ctrl+N)", "Project Options", "Open... (Ctrl+O)",
                     "Save (Ctrl+S)", "Save and Run... (Ctrl+T)", "CD Icon...",
                     "Build Disc Image...", "Exit (Ctrl+E)"}));
    QStringList edit = menuItems(*topMenu(*m_form, "Edit"));
    edit.removeFirst(); // Undo and Redo, whose captions name the command
    edit.removeFirst();
    EXPECT_EQ(edit, QStringList({"&Start Action", "&Click Action", "Align", "Size", "Copy (Ctrl+C)",
                                 "Paste (Ctrl+V)", "Delete (Ctrl+Del)", "Clear", "Bring to Front",
                                 "Send to Back", "Lock (Ctrl+L)", "Clone (Ctrl+D)", "Select All"}));
    EXPECT_EQ(menuItems(*m_form->actions().alignMenu),
              QStringList({"Align to Grid", "Align Left", "Align Center", "Align Right",
                           "Align Top", "Align Middle", "Align Bottom"}));
    EXPECT_EQ(menuItems(*m_form->actions().sizeMenu),
              QStringList({"Width Size to Smallest", "Width Size to Largest", "Width Size to Value",
                           "Height Size to Smallest", "Height Size to largest",
                           "Height Size to  Value"}));
    EXPECT_EQ(menuItems(*topMenu(*m_form, "Page")),
              QStringList({"Add Page", "Delete Page", "Preview Page... (Ctrl+R)",
                           "Load From Template..."}));
    EXPECT_EQ(
        menuItems(*topMenu(*m_form, "View")),
        QStringList({"Toolbar", "Objects", "Statusbar", "Property Editor", "Object Templates"}));
    EXPECT_EQ(
        menuItems(*topMenu(*m_form, "Option")),
        QStringList({"Display Grid", "Snap To Grid", "KeepInForm", "Design Sound", "Design Hint",
                     "Grid Size", "Grid Color", "Back Color", "Design Color"}));
    EXPECT_EQ(menuItems(*topMenu(*m_form, "Tools")),
              QStringList({"Page Template Group...", "Object Template Group"}));
    EXPECT_EQ(menuItems(*topMenu(*m_form, "Help")),
              QStringList({"Quillmere &Help (F1)", "Technic Support", "&Home Page",
                           "What's new", "A&bout", "Template"}));
    QStringList nudges;
    // The shortcuts come in the order of the nudges table, so moving an entry there fails the
    // comparison even if every key still works.
    for (const TCommandItem<TNudge>& nudge : m_form->actions().nudges)
        nudges += nudge.action->shortcut().toString();
    EXPECT_EQ(nudges, QStringList({"Ctrl+Up", "Ctrl+Down", "Ctrl+Right", "Ctrl+Left", "Shift+Up",
                                   "Shift+Down", "Shift+Right", "Shift+Left"}));
}

TEST_F(DesignerWindow, TheTemplateItemOpensTheConversionWindowOnTheDesignersFolder)
{
    QString folder;
    // Starts as false, so the test also fails if the dialog never opens. Both values are copied
    // out inside the answer, while the dialog still exists.
    bool buttonsShown = false;
    m_dialogs.answers.push_back([&](QDialog& dialog) {
        auto& conversion = dynamic_cast<TConvertForm&>(dialog);
        folder = conversion.designerFolder();
        buttonsShown = !conversion.findChildren<QPushButton*>().isEmpty();
        // isHidden asks for the button's own state; isVisible would also be false whenever the
        // dialog around it is not on the screen.
        for (const QPushButton* button : conversion.findChildren<QPushButton*>())
            buttonsShown = buttonsShown && !button->isHidden();
        return int(QDialog::Rejected);
    });
    m_form->actions().templateConversion->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList{"Convert Template"});
    EXPECT_EQ(folder, m_form->folders().designerFolder);
    EXPECT_TRUE(buttonsShown) << "both buttons are offered";
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_FALSE(m_form->document().isModified());
}

TEST_F(DesignerWindow, PageTemplateCommandsOpenThePageTemplateDialog)
{
    // The tool bar button and the menu command lead to the same dialog, so its title is recorded
    // twice.
    toolButton(m_form->commandToolBar(), "Load From Template...")->click();
    m_form->actions().pageTemplateGroup->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList({"Page Template", "Page Template"}));
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_FALSE(m_form->document().isModified());
}

TEST_F(DesignerWindow, CommandToolBarButtonsRunTheMenuCommands)
{
    QStringList hints;
    for (QToolButton* button : m_form->commandToolBar().findChildren<QToolButton*>())
        if (!button->toolTip().isEmpty())
            hints += button->toolTip();
    // Looks up each hint by itself, so further buttons or another order do not fail the test.
    for (const char* hint :
         {"New Project", "Open", "Save", "Save and Run", "Add Page", "Delete Page", "Preview Page",
          "Load From Template...", "BringtoFront", "SendtoBack", "Copy", "Paste", "Clone", "Delete",
          "Lock", "Select All", "Align", "Size", "Exit"})
        EXPECT_TRUE(hints.contains(hint)) << hint;
    EXPECT_EQ(m_form->commandToolBar().cdIconPicture().toolTip(), "CD Icon");
    toolButton(m_form->commandToolBar(), "Save")->click();
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath("CDROM/autorun.inf")));
}

TEST_F(DesignerWindow, PaletteToolsAndObjectsMenuMoveTogether)
{
    TObjectPalette& palette = m_form->palette();
    EXPECT_EQ(palette.tool(), 0);
    EXPECT_TRUE(palette.button(0)->isChecked());
    EXPECT_EQ(palette.button(0)->text(), "Select");
    EXPECT_TRUE(palette.menuItem(0)->isChecked());

    // Button and menu item share one index, the tool number: a click on the button has to check
    // item 18 and release both the item and the button of tool 0.
    toolButton(palette, "Add Slide Show")->click();
    EXPECT_EQ(palette.tool(), 18);
    EXPECT_TRUE(palette.menuItem(18)->isChecked());
    EXPECT_FALSE(palette.menuItem(0)->isChecked());
    EXPECT_FALSE(palette.button(0)->isChecked());

    // The other direction, from menu to palette. The menu caption and the button's hint are
    // spelled differently, so the button is looked up by its own hint.
    palette.menuItem(8)->trigger(); // "ScroolText"
    EXPECT_EQ(palette.tool(), 8);
    EXPECT_TRUE(toolButton(palette, "Add ScrollText")->isChecked());
    EXPECT_FALSE(toolButton(palette, "Add Slide Show")->isChecked());

    QStringList items = menuItems(*m_form->actions().objectsMenu);
    EXPECT_EQ(items.size(), 20);
    EXPECT_EQ(items.first(), "None");
    EXPECT_EQ(items[3], "ImageBotton");
}

TEST_F(DesignerWindow, ViewItemsShowAndHideTheParts)
{
    const std::pair<QAction*, QWidget*> toggles[] = {
        {m_form->actions().viewToolbar, &m_form->commandToolBar()},
        {m_form->actions().viewObjects, &m_form->palette()},
        {m_form->actions().viewStatusbar, m_form->statusBar()},
        {m_form->actions().viewPropertyEditor, &m_form->propertyPane()},
        {m_form->actions().viewObjectTemplates, &m_form->templateStrip()},
    };
    // isVisible is true only if the window itself is shown too, so this also relies on
    // startDesigner showing it. The second trigger puts each part back before the next one is
    // tried.
    for (const auto& [item, part] : toggles) {
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(part->isVisible());
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(part->isVisible());
        item->trigger();
        EXPECT_TRUE(part->isVisible());
    }
}

TEST_F(DesignerWindow, LeftPaneHoldsTheObjectListAndTheGridPlaces)
{
    TPropertyPane& pane = m_form->propertyPane();
    EXPECT_EQ(pane.grid().horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(pane.grid().horizontalHeaderItem(1)->text(), "Value");
    EXPECT_EQ(pane.grid().columnWidth(0), 151);
    EXPECT_EQ(pane.objectList().maxVisibleItems(), 16);
    EXPECT_TRUE(pane.grid().isVisible());
    EXPECT_FALSE(pane.multiSelectedLabel().isVisible());
    // The label and the grid take turns: showing one hides the other.
    pane.showMultiSelected();
    EXPECT_FALSE(pane.grid().isVisible());
    EXPECT_TRUE(pane.multiSelectedLabel().isVisible());
    EXPECT_EQ(pane.multiSelectedLabel().text(), "Multi - Selected");
}

TEST_F(DesignerWindow, TemplateStripHasATabPerGroupByName)
{
    TTemplateStrip& strip = m_form->templateStrip();
    ASSERT_EQ(strip.count(), 3);
    EXPECT_EQ(strip.tabText(0), "Buttons");
    EXPECT_EQ(strip.tabText(2), "Texts");
    EXPECT_EQ(strip.currentIndex(), 0);
    // There is a single item list for all tabs. It is moved into the page of the current tab, so
    // its parent changes with the index.
    EXPECT_EQ(strip.itemList().parentWidget(), strip.widget(0));
    strip.setCurrentIndex(2);
    EXPECT_EQ(strip.itemList().parentWidget(), strip.widget(2));
}

TEST_F(DesignerWindow, OptionChecksFollowTheSettings)
{
    writeFile(m_folder.settingsFile(), "[Option]\r\nSnaptoGrid=0\r\nDesignHint=0\r\n");
    // The settings are read at start, hence a new designer. It is fully built before the
    // assignment destroys the old one. DisplayGrid is not in the file, so its check shows the
    // default.
    m_form = startDesigner(m_folder);
    EXPECT_TRUE(m_form->actions().displayGrid->isChecked());
    EXPECT_FALSE(m_form->actions().snapToGrid->isChecked());
    EXPECT_FALSE(m_form->actions().designHint->isChecked());
    m_form->actions().designHint->trigger();
    EXPECT_TRUE(m_form->settings().DesignHint);
}

TEST_F(DesignerWindow, ColoursArePickedInTheColourDialog)
{
    // Queues one answer for one colour dialog; the colour is captured by value because the answer
    // runs only later, when the command opens the dialog.
    const auto pick = [this](const QColor& colour) {
        m_dialogs.answers.push_back([colour](QDialog& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(colour);
            return int(QDialog::Accepted);
        });
    };
    pick(QColor(0, 128, 0));
    m_form->actions().gridColor->trigger();
    EXPECT_EQ(m_form->settings().GridColor, 0x008000);
    pick(QColor(10, 20, 30));
    m_form->actions().backColor->trigger();
    // Red sits in the lowest byte: 10, 20, 30 are 0A, 14, 1E in hex and are stored as 1E140A. The
    // green picked above reads the same in both byte orders, so only this colour proves the order.
    EXPECT_EQ(m_form->settings().BackColor, 0x1E140A);
    EXPECT_EQ(m_form->designArea().palette().color(QPalette::Window), QColor(10, 20, 30));
    // No answer is queued for this third dialog. Its title is recorded all the same, but the
    // colour has to stay as it was.
    m_form->actions().backColor->trigger(); // cancelled
    EXPECT_EQ(m_form->settings().BackColor, 0x1E140A);
    EXPECT_EQ(m_dialogs.titles, QStringList({"Color", "Color", "Color"}));
}

TEST_F(DesignerWindow, DesignColoursAreKeptOnOkOnly)
{
    // The locked colour is picked as blue, then the dialog ends with `answer`.
    const auto pickBlueThen = [this](int answer) {
        m_dialogs.answers.push_back([this, answer](QDialog& dialog) {
            auto& colours = dynamic_cast<TDesignColorForm&>(dialog);
            // Queued from inside the outer answer, because pickColour opens a colour dialog while
            // the design colour dialog is still running and needs an answer of its own.
            m_dialogs.answers.push_back([](QDialog& colourDialog) {
                dynamic_cast<QColorDialog&>(colourDialog).setCurrentColor(Qt::blue);
                return int(QDialog::Accepted);
            });
            colours.pickColour(TDesignColorForm::Locked);
            return answer;
        });
    };
    pickBlueThen(QDialog::Rejected);
    m_form->actions().designColor->trigger();
    // The blue was accepted in the inner dialog, but the outer one was rejected, so nothing may
    // reach the settings.
    EXPECT_EQ(m_form->settings().LColor, clRed);

    pickBlueThen(QDialog::Accepted);
    m_form->actions().designColor->trigger();
    EXPECT_EQ(m_form->settings().LColor, clBlue);
    // Picking the locked colour must leave the other one alone.
    EXPECT_EQ(m_form->settings().NColor, clRed);
    EXPECT_EQ(m_dialogs.titles, QStringList({"Design Color", "Color", "Design Color", "Color"}));
}

TEST_F(DesignerWindow, HelpLeadsToOurFileAndAddresses)
{
    m_form->actions().help->trigger();
    ASSERT_EQ(m_messages.shown.size(), 1u); // no guide beside this designer
    EXPECT_TRUE(m_messages.shown[0].text.contains("guide/index.html"));
    QDir(m_folder.path()).mkpath("guide");
    writeFile(m_folder.filePath("guide/index.html"), "<html></html>");
    m_form->actions().help->trigger();
    m_form->actions().technicSupport->trigger();
    m_form->actions().homePage->trigger();
    // Three calls for four commands: the first help found no guide and gave a message instead of
    // going to the shell.
    ASSERT_EQ(m_shell.calls.size(), 3u);
    EXPECT_EQ(m_shell.calls[0].target, m_folder.filePath("guide/index.html"));
    EXPECT_EQ(m_shell.calls[1].target, supportAddress);
    EXPECT_EQ(m_shell.calls[2].target, homePageAddress);
    m_form->actions().about->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList{"About"});
}

TEST_F(DesignerWindow, WhatsNewShowsTheTextAndItsOkWritesTheSettings)
{
    m_form->actions().whatsNew->trigger();
    // The command works without the file too, it just leaves the window closed. The same command
    // shows it once the file is there, so the file is looked for at each trigger and not only at
    // start.
    EXPECT_FALSE(m_form->infoNewForm().isVisible()); // no Info.rtf: nothing to show
    writeFile(m_folder.filePath("Info.rtf"), "{\\rtf1\\ansi Fresh pages.}");
    m_form->actions().whatsNew->trigger();
    EXPECT_TRUE(m_form->infoNewForm().isVisible());
    // The RTF control words are gone, and so is the space that ends the last of them.
    EXPECT_EQ(m_form->infoNewForm().text(), "Fresh pages.");
    EXPECT_TRUE(m_form->infoNewForm().showOnStartBox().isChecked());
    m_form->infoNewForm().showOnStartBox().setChecked(false);
    // The signal is sent by hand in place of a click on OK. The check reads both the settings in
    // memory and the file, so an OK that changes only one of them fails.
    Q_EMIT m_form->infoNewForm().confirmed(false);
    EXPECT_FALSE(m_form->settings().Show);
    EXPECT_TRUE(fileBytes(m_folder.settingsFile()).contains("Show=0\r\n"));
}

TEST_F(DesignerWindow, WhatsNewOpensAtStartWhenWanted)
{
    writeFile(m_folder.filePath("Info.rtf"), "{\\rtf1\\ansi Fresh pages.}");
    m_form = startDesigner(m_folder);
    // The window may open only after startDesigner has returned, so the test lets events run until
    // it is visible, and fails if the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_form->infoNewForm().isVisible(); }));
}

TEST_F(DesignerWindow, FillsTheScreenButForItsBottom)
{
    const QRect screen = m_form->screen()->geometry();
    EXPECT_EQ(m_form->frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(m_form->width(), screen.width());
    // On a screen 600 high the window is 571 high; the strip of 29 at the bottom stays free.
    EXPECT_EQ(m_form->height(), screen.height() - 29);
}

} // namespace
