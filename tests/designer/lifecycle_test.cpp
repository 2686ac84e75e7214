/*
 * Follows a project through the designer's commands: start, new, open, save prompt, close and
 * change of page. Each test lays out files in a temporary folder, queues answers for the message
 * boxes and dialogs it expects, triggers an action, then checks the document, the tabs, the status
 * panels and the recorded prompts. Tests of a refused or failed command compare a snapshot of the
 * project taken before it with one taken after. The last test covers the conversion start, where
 * the form must stay idle.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_editors/copy_file_form.h"
#include "design_surface/edit_form.h"
#include "design_templates/new_project_form.h"
#include "design_templates/template_strip.h"
#include "designer/project_opening.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The open project as a test can compare it before and after a command.
struct ProjectState {
    // Compared by address, so a document replaced by an equal one still counts as a change.
    const TDesignerDocument* document;
    const A_CForm* firstPage;
    int pageCount;
    bool modified;
    QString baseFolder;

    // Needs at least one page, since it takes the address of the first. It cannot be used after a
    // successful close, which empties the list.
    explicit ProjectState(const TMainForm& form)
        : document(&form.document())
        , firstPage(&form.document().pages().at(0))
        , pageCount(form.document().pages().count())
        , modified(form.document().isModified())
        , baseFolder(form.document().baseFolder())
    {
    }
    bool operator==(const ProjectState&) const = default;
};

// An Open dialog answered by choosing `folder`.
TRecordingDialogService::Answer choose(const QString& folder)
{
    // The folder is captured by value because the answer runs later, once the command opens its
    // dialog. The cast to a reference throws if some other dialog comes up, so a wrong order of
    // dialogs fails the test.
    return [folder](QDialog& dialog) {
        dynamic_cast<TCopyFileForm&>(dialog).selectFolder(folder);
        return int(QDialog::Accepted);
    };
}

class DesignerLifecycle : public ::testing::Test {
protected:
    // These outlive the form, which is a local of each test, so the folder and both recorders are
    // still there while it closes and is destroyed.
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
};

TEST_F(DesignerLifecycle, StartsOnTheShippedProjectWithoutASettingsFile)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    const TDesignerDocument& document = form->document();
    EXPECT_EQ(document.baseFolder(), m_folder.filePath("CDROM"));
    ASSERT_EQ(document.pages().count(), 1);
    EXPECT_EQ(document.pages().currentPage, &document.pages().at(0));
    EXPECT_EQ(form->pageTabs().count(), 1);
    EXPECT_EQ(form->pageTabs().tabText(0), "Main Page");
    EXPECT_EQ(editFormOf(document.pages().at(0))->windowTitle(), "My CD");
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(form->statusPanel(TStatusPanel::Heading).text(), "Main Page Properties");
    EXPECT_EQ(form->statusPanel(TStatusPanel::BaseFolder).text(), m_folder.filePath("CDROM"));
    EXPECT_TRUE(m_messages.shown.empty());
    // Starting alone writes no settings file.
    EXPECT_FALSE(QFileInfo::exists(m_folder.settingsFile()));
}

TEST_F(DesignerLifecycle, AFolderWithoutAProjectGivesABlankMainPage)
{
    // The start offers the wizard here, but no answer is queued for it, and the designer falls
    // back to the blank page checked below.
    const auto form = startDesigner(m_folder);
    const TDesignerDocument& document = form->document();
    ASSERT_EQ(document.pages().count(), 1);
    const A_CForm& page = document.pages().at(0);
    EXPECT_EQ(page.PageName, "Main Page");
    EXPECT_EQ(page.TabName, "MainPage");
    EXPECT_EQ(page.BackColor, clWhite);
    EXPECT_EQ(page.GradualColor, clBlue);
    EXPECT_EQ(page.GradualStyle, "TopBottom");
    EXPECT_EQ(page.BorderStyle, "Sizeable");
    EXPECT_TRUE(page.FadeIn && page.FadeOut && page.Selected);
    EXPECT_EQ(page.FadeOutStep, 10);
    EXPECT_EQ(page.Staytime, 0);
    EXPECT_TRUE(page.StartAction.isEmpty());
    EXPECT_EQ(page.Tab->objectName(), "MainPage");
    EXPECT_EQ(form->pageTabs().tabText(0), "Main Page");
    EXPECT_EQ(editFormOf(page)->windowTitle(), "AutoRun");
    EXPECT_EQ(editFormOf(page)->size(), QSize(632, 446));
    // The base folder is set to CDROM although no such folder was laid out.
    EXPECT_EQ(document.baseFolder(), m_folder.filePath("CDROM"));
}

TEST_F(DesignerLifecycle, CancelInTheSavePromptChangesNothing)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    form->document().markModified();
    const ProjectState before(*form);

    // One Cancel each for New, Open and closing the window, in that order. The count of three
    // below shows that each command asked exactly once.
    m_messages.answers = {TMessageAnswer::Cancel, TMessageAnswer::Cancel, TMessageAnswer::Cancel};
    form->actions().newProject->trigger();
    EXPECT_EQ(ProjectState(*form), before);
    form->actions().open->trigger();
    EXPECT_EQ(ProjectState(*form), before);
    EXPECT_TRUE(m_dialogs.titles.isEmpty()); // no folder was asked for
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ProjectState(*form), before);

    ASSERT_EQ(m_messages.shown.size(), 3u);
    for (const auto& shown : m_messages.shown) {
        EXPECT_EQ(shown.text, "Save changes to File?");
        EXPECT_EQ(shown.caption, "Information");
        EXPECT_EQ(shown.icon, TMessageIcon::Information);
        EXPECT_EQ(shown.buttons, TMessageButtons::YesNoCancel);
    }
    // A save creates autorun.inf, as the next test shows, so its absence proves that nothing was
    // written.
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("CDROM/autorun.inf")));
}

TEST_F(DesignerLifecycle, NoDropsTheChangesAndYesSavesThemFirst)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    form->document().markModified();
    m_messages.answers = {TMessageAnswer::No};
    form->actions().newProject->trigger();
    EXPECT_FALSE(form->document().isModified());
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("CDROM/autorun.inf")));

    // Marked again because New left an unmodified project, which would be replaced without a
    // prompt.
    form->document().markModified();
    m_messages.answers = {TMessageAnswer::Yes};
    form->actions().newProject->trigger();
    // New leaves a fresh project behind, so the file on disk is the evidence that the old one was
    // saved before it was replaced.
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath("CDROM/autorun.inf")));
    EXPECT_FALSE(form->document().isModified());
}

TEST_F(DesignerLifecycle, NoPromptWhileNothingChanged)
{
    const auto form = startDesigner(m_folder);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(form->document().pages().count(), 0); // closing frees the pages
}

TEST_F(DesignerLifecycle, OpenReadsTheChosenFolder)
{
    const auto form = startDesigner(m_folder);
    // Added after the start, so the designer first comes up without a project and Example1 is
    // reached only through Open.
    const QString example = m_folder.addShippedProject("Example1");
    // Queued after the start as well, or the wizard offered there would meet an answer meant for
    // the Open dialog.
    m_dialogs.answers = {choose(example)};
    form->actions().open->trigger();
    // The start folder holds no project: the start offered the wizard.
    ASSERT_EQ(m_dialogs.titles, QStringList({"New Project", "Select Folder"}));
    EXPECT_EQ(form->document().baseFolder(), example);
    EXPECT_EQ(form->document().pages().count(), 4);
    EXPECT_EQ(form->pageTabs().count(), 4);
    // A tab is tied to its page by name: the tab widget's object name equals the page's TabName.
    EXPECT_EQ(form->pageTabs().widget(0)->objectName(), form->document().pages().at(0).TabName);
    EXPECT_EQ(form->statusPanel(TStatusPanel::BaseFolder).text(), example);
    EXPECT_FALSE(form->document().isModified());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(DesignerLifecycle, OpeningAFolderWithoutAProjectStartsABlankOne)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    QDir(m_folder.path()).mkpath("Empty");
    QString proposed;
    // Answers are taken in order: the first picks the folder, the second belongs to the wizard
    // that follows because the folder holds no project.
    m_dialogs.answers = {choose(m_folder.filePath("Empty")), [&proposed](QDialog& dialog) {
                             proposed = dynamic_cast<TNewProjectForm&>(dialog).baseFolder();
                             return int(QDialog::Rejected);
                         }};
    form->actions().open->trigger();
    // The wizard is offered for the folder; left, it gives the blank project.
    EXPECT_EQ(m_dialogs.titles, QStringList({"Select Folder", "New Project"}));
    EXPECT_EQ(proposed, m_folder.filePath("Empty"));
    // Rejecting the wizard does not bring the former project back; the base folder has already
    // moved to the chosen one.
    EXPECT_EQ(form->document().baseFolder(), m_folder.filePath("Empty"));
    ASSERT_EQ(form->document().pages().count(), 1);
    EXPECT_EQ(form->pageTabs().count(), 1);
    EXPECT_EQ(form->document().pages().at(0).TabName, "MainPage");
}

TEST_F(DesignerLifecycle, AProjectThatCannotBeReadIsToldAndTheOpenOneStays)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    const ProjectState before(*form);
    // One plain chunk holding a page block with a width that is no number.
    QByteArray broken;
    const QByteArray text = "\xAA\x55\r\n Width = wide\r\n\x55\xAA\r\n";
    // The length goes in front of the text as four raw bytes, negative for a plain chunk. The text
    // is 4 + 15 + 4 = 23 bytes, so -23 is written; with the four zero bytes at the end the file
    // has 31.
    const qint32 length = -qint32(text.size());
    broken.append(reinterpret_cast<const char*>(&length), 4);
    broken += text + QByteArray(4, '\0');
    writeFile(m_folder.filePath("Broken/AutoRunSrc/AutoRunSrc.bin"), broken);

    // The open project is unmodified, so no save prompt appears and the one message expected below
    // is the read error.
    m_dialogs.answers = {choose(m_folder.filePath("Broken"))};
    form->actions().open->trigger();
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text,
              "AutoRunSrc.bin: page 1, key Width: 'wide' is not a number");
    // Equal addresses show that the failed read left the open document and its first page in
    // place, rather than loading them again.
    EXPECT_EQ(ProjectState(*form), before);
    EXPECT_EQ(form->pageTabs().count(), 1);
    EXPECT_EQ(form->statusPanel(TStatusPanel::BaseFolder).text(), m_folder.filePath("CDROM"));
}

TEST_F(DesignerLifecycle, PagesWithoutTheirObjectFileAreNamed)
{
    const QString example = m_folder.addShippedProject("Example1");
    ASSERT_TRUE(QFile::remove(example + "/AutoRunSrc/SubPage0"));
    const auto form = startDesigner(m_folder);
    // A missing object file does not fail the read: it returns true, reports the page by its
    // PageName and keeps all four pages.
    ASSERT_TRUE(form->readProject(example));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(
        m_messages.shown[0].text,
        missingObjectFilesMessage({form->document().pages().findByTabName("SubPage0")->PageName}));
    EXPECT_EQ(form->document().pages().count(), 4);
}

TEST_F(DesignerLifecycle, ThePageTabsChooseTheCurrentPage)
{
    const QString example = m_folder.addShippedProject("Example1");
    const auto form = startDesigner(m_folder);
    ASSERT_TRUE(form->readProject(example));
    TPageList& pages = form->document().pages();
    form->pageTabs().setCurrentIndex(2);
    // Looked up by the tab's object name, so the test does not rely on tabs and pages sharing the
    // same order.
    const A_CForm* chosen = pages.findByTabName(form->pageTabs().widget(2)->objectName());
    EXPECT_EQ(pages.currentPage, chosen);
    for (int i = 0; i < pages.count(); ++i) {
        // Exactly one page may be selected and have its window visible, so the page left behind
        // must lose both.
        EXPECT_EQ(pages.at(i).Selected, &pages.at(i) == chosen);
        EXPECT_EQ(pages.at(i).Window->isVisible(), &pages.at(i) == chosen);
    }
    EXPECT_EQ(form->statusPanel(TStatusPanel::Heading).text(), chosen->PageName + " Properties");
}

TEST(DesignerConversion, TheConversionSwitchNeverShowsTheDesigner)
{
    TDesignerFolder folder;
    folder.addShippedProject();
    // The settings value and the template folder are there to be ignored: a form that read them
    // would show a GridX of 20 instead of 8.
    writeFile(folder.settingsFile(), "[Option]\r\nGridX=20\r\n");
    QDir(folder.path()).mkpath("Option/Objects/Buttons");
    TRecordingMessageService messages;
    TDesignerStart start = folder.start();
    // Set before the form is built, because the checks right after construction already depend on
    // it.
    start.converting = true;
    // Built directly, as startDesigner expects a form that has started and this one must not.
    TMainForm form(start);
    EXPECT_EQ(form.settings().GridX, 8);        // no settings read
    EXPECT_EQ(form.templateStrip().count(), 0); // no templates listed
    form.show();
    EXPECT_FALSE(form.hasStarted());
    EXPECT_EQ(form.document().pages().count(), 0);
    // Even with the document marked modified, closing must ask nothing, since a conversion has no
    // one to answer.
    form.document().markModified();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
