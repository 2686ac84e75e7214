/*
 * Tests the wizard for a new project in two settings. First it runs alone, with a scripted
 * function in place of the template chooser, to check how its boxes enable each other and what OK
 * demands. Then it runs inside the designer, which opens it at start when the folder has no
 * project and again from the menu. There a queued answer fills the wizard in and presses its own
 * OK, so its checks decide whether the project is replaced. Messages and dialogs go to recording
 * services, whose lists are compared with what should have been shown.
 */
#include "design_support/page_template_fixture.h"

#include "design_editors/copy_file_form.h"
#include "design_editors/create_folder_form.h"
#include "design_editors/folder_tree.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "design_templates/new_project_form.h"
#include "project/project_files.h"
#include "support/recording_message_service.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The order is that of the wizard's rows. The captions, and the pages made from the rows, are
// compared in this order.
const TPageKind specialKinds[] = {TPageKind::Main,      TPageKind::Splash,   TPageKind::Screen,
                                  TPageKind::Agreement, TPageKind::Security, TPageKind::Exit};

// A wizard of its own, whose template choices come from a script.
class NewProjectRows : public ::testing::Test {
protected:
    // The first function stands in for the template chooser: it notes the kind asked for and
    // returns the current offer, where an empty one means the chooser was left. The second accepts
    // any template entry. Both the offer and the list are declared before the wizard, so they
    // outlive it.
    NewProjectRows()
        : m_wizard({[this](TPageKind kind) {
                        m_asked.push_back(kind);
                        return m_offered;
                    },
                    [](const TPageTemplateEntry&) { return true; }})
    {
    }

    const TNewProjectForm::TRow& row(TPageKind kind) const { return m_wizard.row(kind); }

    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    std::optional<TPageTemplateEntry> m_offered;
    std::vector<TPageKind> m_asked;
    TNewProjectForm m_wizard;
};

TEST_F(NewProjectRows, StartWithTheFirstThreePagesBlankAndNoTemplateButton)
{
    EXPECT_EQ(m_wizard.windowTitle(), "New Project");
    EXPECT_TRUE(m_wizard.folderEdit().text().isEmpty());
    EXPECT_FALSE(m_wizard.allBlankBox().isChecked());
    QStringList captions;
    for (TPageKind kind : specialKinds) {
        const auto& r = row(kind);
        captions += r.page->text();
        // The first three rows start as checked and blank. Blank can be changed for checked pages
        // alone, and since these are all blank, no row offers a template yet.
        const bool first =
            kind == TPageKind::Main || kind == TPageKind::Splash || kind == TPageKind::Screen;
        EXPECT_EQ(r.page->isChecked(), first) << r.tabName.toStdString();
        EXPECT_EQ(r.blank->isChecked(), first) << r.tabName.toStdString();
        EXPECT_EQ(r.blank->isEnabled(), first) << r.tabName.toStdString();
        EXPECT_FALSE(r.selectTemplate->isEnabled()) << r.tabName.toStdString();
        EXPECT_TRUE(r.templatePanel->text().isEmpty());
    }
    EXPECT_EQ(captions, QStringList({"Main Page", "Splash Screen", "Screen Background",
                                     "Agreement Form", "Security Form", "Exit Form"}));
    EXPECT_TRUE(row(TPageKind::Main).page->isChecked());
    // The author cannot take the main page out, as its box is disabled. Code can still uncheck it,
    // so OK tests for it separately.
    EXPECT_FALSE(row(TPageKind::Main).page->isEnabled());
    EXPECT_EQ(row(TPageKind::Agreement).pageName, "Agreement Page");
    EXPECT_EQ(row(TPageKind::Screen).tabName, "ScreenPage");
}

TEST_F(NewProjectRows, TheTemplateButtonIsThereExactlyForACheckedPageThatIsNotBlank)
{
    const auto& exit = row(TPageKind::Exit);
    exit.page->setChecked(true);
    // Checking the page enables both controls, because Blank starts unchecked for this row.
    EXPECT_TRUE(exit.blank->isEnabled());
    EXPECT_TRUE(exit.selectTemplate->isEnabled());
    exit.blank->setChecked(true);
    EXPECT_FALSE(exit.selectTemplate->isEnabled());
    exit.blank->setChecked(false);
    EXPECT_TRUE(exit.selectTemplate->isEnabled());
    exit.page->setChecked(false);
    // Unchecking the page disables both, although Blank itself is still unchecked.
    EXPECT_FALSE(exit.blank->isEnabled());
    EXPECT_FALSE(exit.selectTemplate->isEnabled());

    // A chosen template shows as group and item; leaving the dialog keeps it.
    exit.page->setChecked(true);
    m_offered = TPageTemplateEntry{"Exit Form", "002", "/designer/Option/Pages/Exit Form/002"};
    exit.selectTemplate->click();
    EXPECT_EQ(exit.templatePanel->text(), "Exit Form\\002");
    // An empty offer plays the part of a chooser closed without a choice. The panel must keep the
    // earlier template.
    m_offered.reset();
    exit.selectTemplate->click();
    EXPECT_EQ(exit.templatePanel->text(), "Exit Form\\002");
    // Two entries prove that the second click did open the chooser.
    EXPECT_EQ(m_asked, std::vector<TPageKind>({TPageKind::Exit, TPageKind::Exit}));
}

TEST_F(NewProjectRows, AllBlankGivesItsStateToTheRowsButTheMainPageStaysIn)
{
    m_wizard.allBlankBox().setChecked(true);
    for (TPageKind kind : specialKinds) {
        EXPECT_TRUE(row(kind).page->isChecked());
        EXPECT_TRUE(row(kind).blank->isChecked());
    }
    m_wizard.allBlankBox().setChecked(false);
    EXPECT_TRUE(row(TPageKind::Main).page->isChecked());
    // Clearing the box clears Blank on the main page as well, so that page now needs a template,
    // and its button is enabled.
    EXPECT_FALSE(row(TPageKind::Main).blank->isChecked());
    EXPECT_TRUE(row(TPageKind::Main).selectTemplate->isEnabled());
    for (TPageKind kind : specialKinds) {
        if (kind != TPageKind::Main) {
            EXPECT_FALSE(row(kind).page->isChecked());
        }
    }

    m_wizard.reset();
    // Reset returns to the starting state, not to the last one: Splash is checked and blank again,
    // Exit is unchecked.
    EXPECT_TRUE(row(TPageKind::Splash).blank->isChecked());
    EXPECT_FALSE(row(TPageKind::Exit).page->isChecked());
}

TEST_F(NewProjectRows, OkStaysOpenUntilTheFolderExistsAndEveryCheckedPageIsBlankOrFromATemplate)
{
    const QTemporaryDir base;
    // Each press of OK fails for a different reason: no folder, a folder that does not exist, a
    // main page neither blank nor from a template, and a main page unchecked. The four messages
    // are compared in that order.
    m_wizard.okButton().click();
    m_wizard.folderEdit().setText(base.filePath("missing"));
    m_wizard.okButton().click();
    m_wizard.folderEdit().setText(QDir::toNativeSeparators(base.path()));
    row(TPageKind::Main).blank->setChecked(false);
    m_wizard.okButton().click();
    // Blank is still off here, yet the message is the one about the main page, so that check comes
    // before the one for templates.
    row(TPageKind::Main).page->setChecked(false);
    m_wizard.okButton().click();
    EXPECT_NE(m_wizard.result(), QDialog::Accepted);
    ASSERT_EQ(m_messages.shown.size(), 4u);
    EXPECT_EQ(m_messages.shown[0].text, "The CD-ROM Base folder does not exists!");
    EXPECT_EQ(m_messages.shown[0].caption, "Information");
    EXPECT_EQ(m_messages.shown[1].text, "The CD-ROM Base folder does not exists!");
    EXPECT_EQ(m_messages.shown[2].text, "Please check \"Blank Page\" or \"Select Template\"!  ");
    EXPECT_EQ(m_messages.shown[3].text, "Main page  must Checked!");

    row(TPageKind::Main).page->setChecked(true);
    m_offered = TPageTemplateEntry{"Main Page", "001", "/x/001"};
    row(TPageKind::Main).selectTemplate->click();
    m_wizard.okButton().click();
    EXPECT_EQ(m_wizard.result(), QDialog::Accepted);
    // The folder was typed with the platform's separators and comes back in Qt's form with forward
    // slashes.
    EXPECT_EQ(m_wizard.baseFolder(), base.path());
    const std::vector<TNewProjectPage> pages = m_wizard.pagesToMake();
    // Main, Splash and Screen, the rows checked from the start. Only the main page had Blank taken
    // off, so it alone carries a template.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].fromTemplate, m_offered);
    EXPECT_EQ(pages[1].tabName, "SplashPage");
    EXPECT_FALSE(pages[1].fromTemplate);
}

TEST_F(NewProjectRows, SelectFolderWritesTheChosenFolderIntoTheField)
{
    const QTemporaryDir base;
    QDir(base.path()).mkpath("Discs/One");
    m_dialogs.answers.push_back([&base](QDialog& dialog) {
        // The cast is to a reference, so a dialog of another type raises an exception instead of
        // passing unnoticed.
        dynamic_cast<TCopyFileForm&>(dialog).selectFolder(base.filePath("Discs/One"));
        return int(QDialog::Accepted);
    });
    m_wizard.selectFolderButton().click();
    EXPECT_EQ(m_dialogs.titles, QStringList({"Select Directory"}));
    EXPECT_EQ(m_wizard.baseFolder(), base.filePath("Discs/One"));
    m_wizard.selectFolderButton().click(); // left without a choice
    // Leaving the dialog must not empty the field.
    EXPECT_EQ(m_wizard.baseFolder(), base.filePath("Discs/One"));
}

TEST_F(NewProjectRows, CreateNewFolderMakesTheFolderUnderTheChosenOneOrSaysWhyNot)
{
    const QTemporaryDir base;
    // A file in the way makes it impossible to create a folder of that name.
    writeFile(base.filePath("taken"), "a file, not a folder");
    int closedWith = -1;
    m_dialogs.answers.push_back([&](QDialog& dialog) {
        auto& form = dynamic_cast<TCreateFolderForm&>(dialog);
        EXPECT_EQ(form.nameEdit().text(), "New Folder");
        form.tree().selectFolder(base.path());
        // An existing file, a path that climbs out of the chosen folder, and an empty name. Each
        // gives one message and leaves the dialog open.
        for (const char* refused : {"taken", "../up", ""}) {
            form.nameEdit().setText(refused);
            form.createAndClose();
        }
        // Taken after the refused names and before the good one, since the last call does accept
        // the dialog.
        closedWith = form.result();
        form.nameEdit().setText("My Disc");
        form.createAndClose();
        return form.result();
    });
    m_wizard.createFolderButton().click();
    EXPECT_EQ(m_dialogs.titles, QStringList({"Create New Folder - CD Folder"}));
    EXPECT_NE(closedWith, int(QDialog::Accepted));
    ASSERT_EQ(m_messages.shown.size(), 3u);
    EXPECT_TRUE(m_messages.shown[0].text.contains(QDir::toNativeSeparators(base.filePath("taken"))))
        << m_messages.shown[0].text.toStdString();
    // Looks beside the base folder, where "../up" would have ended.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(base.path()).dir().filePath("up")));
    EXPECT_TRUE(QFileInfo(base.filePath("My Disc")).isDir());
    // The folder just made goes into the wizard's field, so the author need not select it again.
    EXPECT_EQ(m_wizard.baseFolder(), base.filePath("My Disc"));
}

// The designer with the wizard at work in it.
class NewProjectWizard : public ::testing::Test {
protected:
    // Only the page templates are put in place. Starting the designer is a separate step, because
    // a test may first add a project or queue an answer for the wizard that opens at start.
    void SetUp() override { addShippedPageTemplates(m_folder); }

    void start() { m_form = startDesigner(m_folder); }

    // An answer to the wizard: filled in by the test, then "&OK"; the
    // wizard's own verdict is the result.
    void answerWizard(const std::function<void(TNewProjectForm&)>& fill)
    {
        m_dialogs.answers.push_back([fill](QDialog& dialog) {
            auto& wizard = dynamic_cast<TNewProjectForm&>(dialog);
            fill(wizard);
            wizard.okButton().click();
            return wizard.result() == QDialog::Accepted ? int(QDialog::Accepted)
                                                        : int(QDialog::Rejected);
        });
    }

    TPageList& pages() const { return m_form->document().pages(); }

    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(NewProjectWizard, CancelAtStartInAFolderWithoutAProjectGivesOneBlankMainPage)
{
    start();
    // No answer was queued, so the wizard counts as cancelled. There is no project to fall back
    // on, and the designer makes a page of its own.
    EXPECT_EQ(m_dialogs.titles, QStringList({"New Project"}));
    ASSERT_EQ(pages().count(), 1);
    const A_CForm& page = pages().at(0);
    EXPECT_EQ(page.TabName, "MainPage");
    EXPECT_EQ(page.PageName, "Main Page");
    EXPECT_EQ(editFormOf(page)->windowTitle(), "AutoRun");
    EXPECT_EQ(page.BackColor, clWhite);
    EXPECT_EQ(page.BorderStyle, "Sizeable");
    EXPECT_EQ(m_form->pageTabs().tabText(0), "Main Page");
    EXPECT_EQ(m_form->document().baseFolder(), m_folder.filePath("CDROM"));
}

TEST_F(NewProjectWizard, OkWithTheMainPageAloneMakesAOneTabProjectInTheChosenFolder)
{
    const QTemporaryDir base;
    // The folder is captured by reference. That works because the answer runs within start, while
    // the folder still exists.
    answerWizard([&base](TNewProjectForm& wizard) {
        wizard.folderEdit().setText(base.path());
        wizard.row(TPageKind::Splash).page->setChecked(false);
        wizard.row(TPageKind::Screen).page->setChecked(false);
    });
    start();
    ASSERT_EQ(pages().count(), 1);
    EXPECT_EQ(m_form->pageTabs().count(), 1);
    EXPECT_EQ(m_form->pageTabs().tabText(0), "Main Page");
    EXPECT_EQ(pages().at(0).TabName, "MainPage");
    // A blank page from the wizard takes its page name as caption; the page made after a cancel is
    // titled AutoRun.
    EXPECT_EQ(editFormOf(pages().at(0))->windowTitle(), "Main Page");
    EXPECT_EQ(m_form->document().baseFolder(), base.path());
    EXPECT_EQ(m_form->statusPanel(TStatusPanel::BaseFolder).text(),
              QDir::toNativeSeparators(base.path()));
    EXPECT_EQ(pages().currentPage, &pages().at(0));
}

TEST_F(NewProjectWizard, OkWithATemplateForEverySpecialPageMakesThePagesInRowOrder)
{
    const QTemporaryDir base;
    // Capturing everything by reference gives the answer access to the dialog queue, so it can add
    // the choice for the next dialog while the wizard is open.
    answerWizard([&](TNewProjectForm& wizard) {
        wizard.folderEdit().setText(base.path());
        for (TPageKind kind : specialKinds) {
            const auto& row = wizard.row(kind);
            row.page->setChecked(true);
            row.blank->setChecked(false);
            // Queued immediately before the click that uses it, so each row gets the template of
            // its own group.
            m_dialogs.answers.push_back(
                chooseTemplate(TPageTemplateLibrary::groupOfKind(kind), "002"));
            row.selectTemplate->click();
            EXPECT_EQ(row.templatePanel->text(), TPageTemplateLibrary::groupOfKind(kind) + "\\002");
        }
    });
    start();
    EXPECT_TRUE(m_messages.shown.empty());
    // All six rows were checked, so there are three pages more than the wizard's starting state
    // would give.
    ASSERT_EQ(pages().count(), 6);
    const QStringList tabNames{"MainPage",      "SplashPage",   "ScreenPage",
                               "AgreementPage", "SecurityPage", "ExitPage"};
    const TPageTemplateLibrary library(m_folder.path());
    for (int i = 0; i < 6; ++i) {
        const A_CForm& page = pages().at(i);
        EXPECT_EQ(page.TabName, tabNames[i]);
        // The names come from the tab names, not from the templates.
        EXPECT_EQ(page.PageName, defaultPageName(tabNames[i]));
        EXPECT_EQ(m_form->pageTabs().tabText(i), page.PageName);
        // Frames on the page show that the template's objects were loaded, not just its settings.
        EXPECT_FALSE(editFormOf(page)->resizer().frames().empty()) << page.TabName.toStdString();
        // The caption is the template's own.
        const QStringList lines =
            unpackLines(fileBytes(library.groupFolder(TPageTemplateLibrary::groups()[i]) + "/002"));
        // The template file is read directly and must contain this page's caption line, so the
        // title cannot be the default page name unless the template says so.
        EXPECT_TRUE(lines.contains(" Caption = " + editFormOf(page)->windowTitle()))
            << page.TabName.toStdString();
    }
    // The templates name files the new folder has not; the save goes on.
    m_dialogs.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_TRUE(m_form->save());
    EXPECT_TRUE(QFileInfo::exists(base.filePath("AutoRunSrc/ExitPage")));
}

TEST_F(NewProjectWizard, AMainPageNeitherBlankNorFromATemplateKeepsTheOpenProject)
{
    // With a project in the folder the designer opens it at start, so the answer queued below is
    // left for the menu action.
    m_folder.addShippedProject();
    start();
    const int pagesBefore = pages().count();
    const TDesignerDocument* before = &m_form->document();
    answerWizard([](TNewProjectForm& wizard) {
        wizard.folderEdit().setText(QDir::tempPath());
        wizard.row(TPageKind::Main).blank->setChecked(false);
    });
    m_form->actions().newProject->trigger();
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "Please check \"Blank Page\" or \"Select Template\"!  ");
    // Comparing addresses shows that the document was not replaced, not even by an equal one.
    EXPECT_EQ(&m_form->document(), before);
    EXPECT_EQ(pages().count(), pagesBefore);
}

TEST_F(NewProjectWizard, CancelAfterNewProjectLeavesAProjectThatIsOnDiscAlone)
{
    const QString base = m_folder.addShippedProject();
    start();
    const TDesignerDocument* before = &m_form->document();
    const QString firstPage = pages().at(0).PageName;
    m_form->actions().newProject->trigger();
    // One title in the list: the wizard came from the menu action and did not open at start.
    EXPECT_EQ(m_dialogs.titles, QStringList({"New Project"}));
    EXPECT_EQ(&m_form->document(), before);
    EXPECT_EQ(pages().at(0).PageName, firstPage);
    // The base folder, too, is still that of the project on disc.
    EXPECT_EQ(m_form->document().baseFolder(), base);
}

} // namespace
