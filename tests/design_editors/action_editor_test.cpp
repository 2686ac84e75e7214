// The action editor: what each action enables, what OK stores on a page or an
// object (one undoable change), and what Cancel leaves.
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"
#include "support/close_flag_texts.h"

#include "design_grid/property_pane.h"
#include "design_surface/design_pages.h"
#include "objects/object_kinds.h"

#include "design_core/designer_document.h"
#include "design_core/object_properties_command.h"
#include "design_disc/disc_check_report.h"
#include "design_editing/action_editing.h"
#include "objects/class_registry.h"
#include "storage/page_record.h"
#include "valuenames/kept_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <optional>

namespace {

// The class name must be registered, as the result of find is used without a check. The object has
// no parent, so the returned pointer is its owner.
std::unique_ptr<QWidget> createObject(const char* className)
{
    return std::unique_ptr<QWidget>(
        TClassRegistry::instance().find(QLatin1String(className))->create());
}

// Reads a property by its exact path from a snapshot of the object's property table. A path that
// is not in the snapshot gives "<missing>", which keeps it apart from a property stored as an
// empty text.
QString storedText(const QWidget& object, const QString& path)
{
    const TClassInfo* info = TClassRegistry::instance().of(object);
    for (const TDfmProperty& p :
         propertySnapshot(info->table(), info->target(const_cast<QWidget*>(&object))))
        if (p.path == path)
            return p.value.text;
    return QStringLiteral("<missing>");
}

// What a person types or picks for an action's target, and what is stored.
QString targetFor(const QString& action)
{
    // Show SubPage and the media actions get the second name of the lists in Context, so an editor
    // that just kept the first entry would fail. Actions without a target give an empty text. The
    // rest get a file path built from their own name: "Browse Cd/Folder" becomes
    // "\docs\BrowseCdFolder.txt", different for each action so that a value left from another one
    // shows up.
    if (action == u"Show SubPage")
        return QStringLiteral("SubPage1");
    if (QStringList{"Play", "Stop", "Pause", "Previous", "Next", "First/Back", "Last/Step",
                    "Full Screen"}
            .contains(action))
        return QStringLiteral("MediaPlayer2");
    if (QStringList{"None", "Stop Sound", "StopAll Sound", "Minimize", "Exit"}.contains(action))
        return {};
    return QStringLiteral("\\docs\\") + QString(action).remove(u' ').remove(u'/') + u".txt";
}

// In order: the sub page names, the media object names, and whether the page is a sub page. The
// names have to include those that targetFor returns, or the list in fillFor finds no entry to
// select.
const TActionContext Context{{"SubPage0", "SubPage1"}, {"MediaPlayer1", "MediaPlayer2"}, true};

// As a person fills the dialog for `action`: picks it, then the target, a
// parameter and the close box where they are enabled.
void fillFor(QDialog& dialog, const QString& action)
{
    QComboBox& actions = control<QComboBox>(dialog, "Action");
    auto& editor = static_cast<TStartAction&>(dialog);
    // The action is picked first, since it decides which of the controls below are visible and
    // enabled.
    editor.pickAction(actions.findText(action));
    const QString target = targetFor(action);
    // The target is either typed or picked from a list, and the visible control tells which.
    // isVisibleTo asks about visibility relative to the dialog, so it also works while the dialog
    // itself is not on the screen.
    if (control<QLineEdit>(dialog, "Target").isVisibleTo(&dialog)) {
        if (control<QLineEdit>(dialog, "Target").isEnabled())
            control<QLineEdit>(dialog, "Target").setText(target);
    } else {
        QComboBox& list = control<QComboBox>(dialog, "TargetList");
        list.setCurrentIndex(list.findText(target));
    }
    // Disabled controls are left alone, as a person could not change them. What is stored for them
    // is then what the editor itself made of them.
    if (control<QLineEdit>(dialog, "Parameter").isEnabled())
        control<QLineEdit>(dialog, "Parameter").setText(QStringLiteral("/s"));
    if (control<QCheckBox>(dialog, "Close").isEnabled())
        control<QCheckBox>(dialog, "Close").setChecked(true);
}

class ActionEditor : public TShippedProjectTest {
protected:
    TDesignerDocument& document() const { return m_form->document(); }
    A_CForm& page() const { return *document().pages().currentPage; }

    // Queues the reply to the next dialog. The fill function runs even when ok is false, so a
    // cancelled dialog has changed controls and the test shows that those changes are dropped.
    void answer(std::function<void(QDialog&)> fill, bool ok = true)
    {
        m_dialogs.answers.push_back([fill, ok](QDialog& dialog) {
            fill(dialog);
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }

};

TEST_F(ActionEditor, EveryActionLandsInTheObjectAsStored)
{
    // The editor offers the names kept by the page list and the page, so they are set to the ones
    // targetFor answers with.
    document().pages().subPageNames = Context.subPageNames;
    page().MediaObjectNames = Context.mediaObjectNames;
    // A Label keeps its target as "Files", a Bevel as "ClickFiles".
    for (const char* className : {"TMLabel", "TMBevel"}) {
        for (const QString& action : actionTexts()) {
            // A new object for each action, so no value can be left over from the one before.
            const std::unique_ptr<QWidget> object = createObject(className);
            answer([&action](QDialog& dialog) { fillFor(dialog, action); });
            editClickAction(m_form->actionEditor(), document(), *object, page());
            // Works out the expected close flag. The fourteen listed actions leave it off although
            // fillFor checks the box wherever it can. Exit depends on the page: it closes only
            // where TabName starts with "SUB" in any case, so "SubPage0" closes and "MainPage"
            // does not. The remaining actions store "True".
            const bool closes = !QStringList{"None", "Show SubPage", "Play Sound", "Stop Sound",
                                             "StopAll Sound", "Minimize", "Play", "Stop", "Pause",
                                             "Previous", "Next", "First/Back", "Last/Step",
                                             "Full Screen"}
                                     .contains(action) &&
                                (action != u"Exit" ||
                                 page().TabName.startsWith(u"SUB", Qt::CaseInsensitive));
            const QString targetPath = QLatin1String(className) == u"TMBevel"
                                           ? QStringLiteral("ClickFiles")
                                           : QStringLiteral("Files");
            SCOPED_TRACE(std::string(className) + " " + action.toStdString());
            EXPECT_EQ(storedText(*object, QStringLiteral("ClickAction")), action);
            EXPECT_EQ(storedText(*object, targetPath), targetFor(action));
            // Open File is the one action that keeps a parameter; for the others the text must be
            // empty, not missing.
            EXPECT_EQ(storedText(*object, QStringLiteral("Parameter")),
                      action == u"Open File" ? QStringLiteral("/s") : QString());
            EXPECT_EQ(storedText(*object, QStringLiteral("Close")), closes ? "True" : "False");
        }
    }
}

TEST_F(ActionEditor, EveryActionLandsInThePagesStartAction)
{
    document().pages().subPageNames = Context.subPageNames;
    page().MediaObjectNames = Context.mediaObjectNames;
    // The same page is used for the whole loop, so each dialog opens on what the previous action
    // stored, and a target that was not replaced or emptied would show in the Files check.
    for (const QString& action : actionTexts()) {
        answer([&action](QDialog& dialog) { fillFor(dialog, action); });
        m_form->actions().startAction->trigger();
        SCOPED_TRACE(action.toStdString());
        EXPECT_EQ(page().StartAction, action);
        EXPECT_EQ(page().Files, targetFor(action));
        EXPECT_TRUE(page().Closeb == u"True" || page().Closeb == u"False");
    }
}

// The page's close flag is stored as text; the editor shows it as the
// player takes it: only the exact "True" closes the page.
TEST_F(ActionEditor, OnlyTheExactTrueInClosebShowsTheCloseBoxChecked)
{
    for (const auto& [closeb, closes] : closeFlagTexts) {
        SCOPED_TRACE(closeb);
        // Visit Website is an action with the close box enabled, so the box can show the stored
        // flag instead of being held unchecked by the action.
        page().StartAction = QStringLiteral("Visit Website");
        page().Files = QStringLiteral("http://example.com/");
        page().Closeb = QString::fromLatin1(closeb);
        // Stays empty if the dialog never opens, and an empty optional equals neither true nor
        // false, so that case fails as well. The dialog is cancelled to keep OK from storing its
        // own spelling of the flag.
        std::optional<bool> checked;
        answer([&checked](
                   QDialog& dialog) { checked = control<QCheckBox>(dialog, "Close").isChecked(); },
               false);
        m_form->actions().startAction->trigger();
        EXPECT_EQ(checked, std::optional<bool>(closes));
    }
}

TEST_F(ActionEditor, ACompactSpellingShowsNoActionAndOkStoresAnEmptyOne)
{
    for (const QString& compact : compactActionTexts()) {
        const std::unique_ptr<QWidget> object = createObject("TMButton");
        // Runs the command directly and not through the undo stack. This puts the compact spelling
        // into the object without passing the editor, which does not offer it.
        TObjectPropertiesCommand(QString(), *object,
                                 {{QStringLiteral("ClickAction"), TDfmValue::fromString(compact)},
                                  {QStringLiteral("Files"),
                                   TDfmValue::fromString(QStringLiteral("\\a.txt"))}})
            .redo();
        answer([](QDialog& dialog) {
            // Index -1 means that no entry is selected. OK then stores an empty action, but the
            // target beside it is kept.
            EXPECT_EQ(control<QComboBox>(dialog, "Action").currentIndex(), -1);
        });
        editClickAction(m_form->actionEditor(), document(), *object, page());
        EXPECT_EQ(storedText(*object, QStringLiteral("ClickAction")), "") << compact.toStdString();
        EXPECT_EQ(storedText(*object, QStringLiteral("Files")), "\\a.txt");
    }
}

TEST_F(ActionEditor, CancelChangesNothingAndUndoGivesTheSavedProjectBack)
{
    m_form->save();
    // The bytes are taken after a save by the designer itself, so the comparison at the end is
    // between two of its own saves and does not depend on how the shipped file was written.
    const QByteArray saved = fileBytes(m_base + "/AutoRunSrc/AutoRunSrc.bin");
    answer([](QDialog& dialog) { fillFor(dialog, QStringLiteral("Show Message")); }, false);
    m_form->actions().startAction->trigger();
    EXPECT_EQ(document().undoStack().count(), 0);

    answer([](QDialog& dialog) { fillFor(dialog, QStringLiteral("Show Message")); });
    m_form->actions().startAction->trigger();
    answer([](QDialog& dialog) { fillFor(dialog, QStringLiteral("Open File")); });
    m_form->actions().startAction->trigger();
    // One step for each OK and none for the cancelled dialog before them. Two undos therefore lead
    // back to the saved state, and saving again has to give the same bytes.
    EXPECT_EQ(document().undoStack().count(), 2);
    EXPECT_TRUE(document().isModified());
    // The file the action names is not on the disc: the check lists it, and
    // the save goes on.
    m_form->save();
    EXPECT_TRUE(m_form->discCheckReport().isVisible());
    EXPECT_NE(fileBytes(m_base + "/AutoRunSrc/AutoRunSrc.bin"), saved);

    document().undoStack().undo();
    document().undoStack().undo();
    m_form->save();
    EXPECT_EQ(fileBytes(m_base + "/AutoRunSrc/AutoRunSrc.bin"), saved);
}

TEST_F(ActionEditor, TheGridShowsWhatOkStored)
{
    TPropertyGrid& grid = m_form->propertyPane().grid();
    // The pane is told once which page to show. The later changes, first by OK and then by undo,
    // must reach the grid without another call.
    m_form->propertyPane().showPage(page());
    answer([](QDialog& dialog) { fillFor(dialog, QStringLiteral("Show Message")); });
    m_form->actions().startAction->trigger();
    ASSERT_GE(grid.rowOf(QStringLiteral("Start Action")), 0);
    EXPECT_EQ(grid.valueAt(grid.rowOf(QStringLiteral("Start Action"))), "Show Message");
    document().undoStack().undo();
    EXPECT_EQ(grid.valueAt(grid.rowOf(QStringLiteral("Start Action"))), page().StartAction);
}

// The three classes are refused before any dialog opens, with one message each; hence no titles
// and three messages.
TEST_F(ActionEditor, BrowsersFlashAndAviHaveNoClickAction)
{
    for (const char* className : {"TMPHtml", "TMPFlash", "TMAvi"}) {
        const std::unique_ptr<QWidget> object = createObject(className);
        editClickAction(m_form->actionEditor(), document(), *object, page());
    }
    EXPECT_TRUE(m_dialogs.titles.isEmpty());
    ASSERT_EQ(m_messages.shown.size(), 3u);
    EXPECT_EQ(m_messages.shown.front().text, "Browser,Flash do not Action!");
    EXPECT_EQ(m_messages.shown.front().caption, "Information");
}

TEST_F(ActionEditor, ClickActionEditsTheOneSelectedObject)
{
    TEditForm& form = *m_form->designPages().currentForm();
    // Nothing on the form has been clicked yet, so there is no object to edit and no dialog may
    // open.
    m_form->actions().clickAction->trigger();
    EXPECT_TRUE(m_dialogs.titles.isEmpty());

    QWidget* object = nullptr;
    // Looks for a button or a label, because browser, Flash and Avi objects would be refused. The
    // loop does not stop at the first match, so the last one in the frame list is used.
    for (const auto& frame : form.resizer().frames())
        if (kindOf(*frame->object) == kindButton || kindOf(*frame->object) == kindLabel)
            object = frame->object;
    ASSERT_NE(object, nullptr);
    click(*form.findChild<TDesignGlass*>(), object->geometry().center());
    // Guards against another object lying over the centre point: the click would select that one,
    // and the checks below would read the wrong object.
    ASSERT_EQ(form.selectedObjects(), QList<QWidget*>{object});
    answer([](QDialog& dialog) { fillFor(dialog, QStringLiteral("Show Message")); });
    m_form->actions().clickAction->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList{"Click Action"});
    EXPECT_EQ(storedText(*object, QStringLiteral("ClickAction")), "Show Message");
    EXPECT_EQ(storedText(*object, QStringLiteral("Files")), targetFor(QStringLiteral("Show Message")));
}

TEST(ActionEditorForm, AMediaActionListsThePagesMediaObjectsAndSelectsTheStoredOne)
{
    TStartAction editor;
    // The setting's fields are action, target, parameter and close. The stored target is the
    // second of the two media names, so the current text shows that it was looked up and not just
    // left at the first entry.
    editor.load(TStartAction::Mode::Click, {"Play", "MediaPlayer2", "", false}, Context);
    QComboBox& list = control<QComboBox>(editor, "TargetList");
    EXPECT_FALSE(control<QLineEdit>(editor, "Target").isVisibleTo(&editor));
    EXPECT_TRUE(list.isVisibleTo(&editor));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentText(), "MediaPlayer2");
    EXPECT_EQ(control<QLabel>(editor, "TargetLabel").text(), "ObjectName");
    EXPECT_EQ(editor.setting().target, "MediaPlayer2");
    EXPECT_EQ(editor.windowTitle(), "Click Action");
}

TEST(ActionEditorForm, ExitMayCloseOnlyOnASubPage)
{
    TStartAction editor;
    // Both rounds load the same editor with the close flag set. The second, off a sub page, must
    // disable the box and also clear the check left by the first.
    for (const bool onSubPage : {true, false}) {
        TActionContext context = Context;
        context.onSubPage = onSubPage;
        editor.load(TStartAction::Mode::Start, {"Exit", "", "", true}, context);
        EXPECT_EQ(control<QCheckBox>(editor, "Close").isEnabled(), onSubPage);
        EXPECT_EQ(control<QCheckBox>(editor, "Close").isChecked(), onSubPage);
        EXPECT_EQ(editor.windowTitle(), "Start Action");
    }
}

TEST(ActionEditorForm, PickingAnotherActionEmptiesWhatItDoesNotUse)
{
    TStartAction editor;
    editor.load(TStartAction::Mode::Click, {"Open File", "\\a.exe", "/s", true}, Context);
    EXPECT_TRUE(control<QLineEdit>(editor, "Parameter").isEnabled());
    EXPECT_TRUE(control<QCheckBox>(editor, "Close").isChecked());
    editor.pickAction(control<QComboBox>(editor, "Action").findText(QStringLiteral("Play Sound")));
    // Open File filled target, parameter and close flag. Picking Play Sound empties all three, the
    // target too, as a program path is of no use to a sound action.
    EXPECT_EQ(editor.setting(), (TActionSetting{"Play Sound", "", "", false}));
    EXPECT_FALSE(control<QLineEdit>(editor, "Parameter").isEnabled());
    EXPECT_FALSE(control<QCheckBox>(editor, "Close").isEnabled());

    // Loading again after the pick must enable the close box that Play Sound had disabled. An
    // email address is typed, so Browse is off.
    editor.load(TStartAction::Mode::Click, {"Send Email", "a@b.c", "", true}, Context);
    EXPECT_TRUE(control<QCheckBox>(editor, "Close").isChecked());
    EXPECT_EQ(control<QLabel>(editor, "TargetLabel").text(), "Email");
    EXPECT_FALSE(control<QPushButton>(editor, "Browse").isEnabled());
}

TEST(ActionEditorForm, BrowseAsksForAFolderOnlyForTheFolderAction)
{
    TStartAction editor;
    std::vector<bool> asked;
    // Stands in for the file and folder dialogs: it notes which kind was asked for and returns a
    // fixed path for each, so the order in asked matches the two browse calls.
    editor.setBrowser([&asked](bool folder) -> std::optional<QString> {
        asked.push_back(folder);
        return folder ? QStringLiteral("\\") : QStringLiteral("\\setup.exe");
    });
    editor.load(TStartAction::Mode::Start, {"Browse Cd/Folder", "", "", false}, Context);
    editor.browse();
    EXPECT_EQ(editor.setting().target, "\\");
    editor.load(TStartAction::Mode::Start, {"Open File", "", "", false}, Context);
    editor.browse();
    EXPECT_EQ(editor.setting().target, "\\setup.exe");
    EXPECT_EQ(asked, std::vector<bool>({true, false}));
}

} // namespace
