/*
 * Checks how the designer settles on its base folder, whether the path comes from the settings
 * file or is typed in the wizard, and how the window title shows it. The fixture moves the process
 * into a temporary folder, so relative paths resolve there and can be compared with absolute ones.
 * Dialog answers are queued before the step that raises the dialog.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_templates/new_project_form.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QDirIterator>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The designer started with the test's folder as the working folder, so
// that a relative base folder means a folder inside it.
class BaseFolder : public ::testing::Test {
protected:
    BaseFolder() { QDir::setCurrent(m_folder.path()); }
    // Runs before m_folder is destroyed, so the temporary folder is no longer the working folder
    // when it is removed.
    ~BaseFolder() override { QDir::setCurrent(m_workingFolder); }

    // Initialised before the constructor body changes the working folder, so it holds the folder
    // to go back to.
    const QString m_workingFolder = QDir::currentPath();
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
};

TEST_F(BaseFolder, TheWizardAtStartProposesTheBaseFolderWithoutAProject)
{
    writeFile(m_folder.settingsFile(),
              "[Start]\r\nDefaultPath=" + m_folder.filePath("empty").toUtf8() + "\r\n");
    QDir().mkpath(m_folder.filePath("empty"));
    QString proposed;
    m_dialogs.answers.push_back([&proposed](QDialog& dialog) {
        proposed = dynamic_cast<TNewProjectForm&>(dialog).folderEdit().text();
        // Rejecting the wizard is enough here, as the proposed text has been read by then.
        return int(QDialog::Rejected);
    });
    const auto form = startDesigner(m_folder);
    EXPECT_EQ(m_dialogs.titles.size(), 1);
    EXPECT_EQ(proposed, QDir::toNativeSeparators(m_folder.filePath("empty")));
}

TEST_F(BaseFolder, ARelativeFolderFromTheSettingsIsSavedInPlaceEveryTime)
{
    m_folder.addShippedProject();
    writeFile(m_folder.settingsFile(), "[Start]\r\nDefaultPath=CDROM\r\n");
    const auto form = startDesigner(m_folder);
    EXPECT_EQ(form->document().baseFolder(), m_folder.filePath("CDROM"));
    ASSERT_TRUE(form->save());
    // Counted after the first save, which may add files of its own; the seven saves that follow
    // must add none.
    const qsizetype files = filesUnder(m_folder.filePath("CDROM")).size();
    for (int save = 2; save <= 8; ++save) {
        form->document().markModified();
        ASSERT_TRUE(form->save());
        EXPECT_EQ(filesUnder(m_folder.filePath("CDROM")).size(), files) << "save " << save;
    }
    // A base folder kept relative could be resolved again from inside the project and nest a copy
    // there.
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("CDROM/AutoRunSrc/CDROM")));
    // The relative path from the settings must have been written back as an absolute one.
    const QByteArray line = "DefaultPath=" + m_folder.filePath("CDROM").toUtf8() + "\r\n";
    EXPECT_TRUE(fileBytes(m_folder.settingsFile()).contains(line));
}

TEST_F(BaseFolder, ARelativeFolderTypedInTheWizardBecomesAbsolute)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    QDir().mkpath(m_folder.filePath("typed"));
    m_dialogs.answers.push_back([](QDialog& dialog) {
        dynamic_cast<TNewProjectForm&>(dialog).folderEdit().setText(QStringLiteral("typed"));
        return int(QDialog::Accepted);
    });
    // The project is unmodified, so no save prompt comes first and the wizard takes the queued
    // answer.
    form->actions().newProject->trigger();
    EXPECT_EQ(form->document().baseFolder(), m_folder.filePath("typed"));
}

// Two designers on two projects can be told apart by their titles.
TEST_F(BaseFolder, TheTitleNamesTheProjectAndShowsUnsavedChanges)
{
    m_folder.addShippedProject();
    const auto form = startDesigner(m_folder);
    const QString folder = QDir::toNativeSeparators(m_folder.filePath("CDROM"));
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so
    // the title text stays the same and isWindowModified() tells of the changes.
    EXPECT_EQ(form->windowTitle(), "Quillmere - " + folder + "[*]");
    EXPECT_FALSE(form->isWindowModified());
    form->document().markModified();
    EXPECT_TRUE(form->isWindowModified());
    ASSERT_TRUE(form->save());
    EXPECT_FALSE(form->isWindowModified());
}

} // namespace
