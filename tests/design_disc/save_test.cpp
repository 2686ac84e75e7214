/*
 * Saves a shipped project through the main form and checks what lands in the base folder: project,
 * settings, autorun.inf, icon, start script, runtime and plugins. Further tests cover a save that
 * partly fails, one that fails outright, a test run started after saving, and options that are
 * changed but not saved. The base fixture supplies the running form, its folders and the recorded
 * messages and shell calls. File contents are compared byte for byte where the result is fixed.
 */
#include "design_support/shipped_project_fixture.h"

#include "controls/picture_control.h"
#include "design_core/designer_document.h"
#include "design_core/designer_settings.h"
#include "design_disc/disc_files.h"
#include "design_surface/edit_form.h"
#include "services/media_plugin.h"
#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class DesignerSave : public TShippedProjectTest {
protected:
    QString inBase(const QString& name) const { return m_base + "/" + name; }

};

TEST_F(DesignerSave, WritesTheProjectTheSettingsAndTheDiscFiles)
{
    m_form->document().markModified();
    const QByteArray projectBefore = fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin"));
    m_form->actions().save->trigger();
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_FALSE(m_form->document().isModified());

    // The mark changed no data, so reading the project and writing it again must give the same
    // bytes.
    EXPECT_EQ(fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin")), projectBefore);
    TDesignerSettings expected;
    // The expected settings are the defaults plus the base folder, so the save must write no other
    // difference.
    expected.DefaultPath = m_base;
    EXPECT_EQ(fileBytes(m_folder.settingsFile()), designerSettingsText(expected));
    EXPECT_EQ(fileBytes(inBase("autorun.inf")),
              "[autorun]\r\nOPEN=AUTORUN.EXE\r\nICON=AUTORUN.ICO\r\n");
    for (auto file = TDesignerFolder::runtimeFiles().cbegin();
         file != TDesignerFolder::runtimeFiles().cend(); ++file)
        EXPECT_EQ(fileBytes(inBase(file.key())), file.value()) << file.key().toStdString();
    EXPECT_TRUE(QFileInfo(inBase("autorun.sh")).isExecutable());
    EXPECT_TRUE(QFileInfo(inBase("AutoRunLib/autorun")).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(inBase("autorun")));
    // The main page has no icon of its own: the designer's goes on the disc.
    const QByteArray icon = fileBytes(inBase("autorun.ico"));
    // The header begins with zero bytes, so the length is given; without it the text would end at
    // once and match any file.
    EXPECT_TRUE(icon.startsWith(QByteArray("\0\0\1\0", 4)));
    EXPECT_FALSE(QImage::fromData(icon, "ICO").isNull());
}

TEST_F(DesignerSave, ThePluginsTravelWithTheRuntime)
{
    // Differs from the shipped plugin in content and length, so finding the new text proves that
    // it was replaced.
    writeFile(mediaPluginPath(m_base), "an older plugin");
    m_form->document().markModified();
    m_form->actions().save->trigger();
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(fileBytes(mediaPluginPath(m_base)), "the media plugin");
    EXPECT_EQ(fileBytes(pluginPath(m_base, QString::fromLatin1(WebPluginName))), "the web plugin");
}

TEST_F(DesignerSave, SavingTwiceGivesTheSameThreeLines)
{
    m_form->save();
    // The second save meets the autorun.inf of the first and must not add to its lines.
    m_form->save();
    EXPECT_EQ(fileBytes(inBase("autorun.inf")),
              "[autorun]\r\nOPEN=AUTORUN.EXE\r\nICON=AUTORUN.ICO\r\n");
}

TEST_F(DesignerSave, TheMainPagesOwnIconIsWrittenAsItCame)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QByteArray iconBytes;
    {
        // The buffer lives in its own block, so it is closed and gone before iconBytes is read.
        QBuffer buffer(&iconBytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "ICO"));
    }
    const std::optional<TPicture> icon = TPicture::fromFileBytes(iconBytes, nullptr);
    ASSERT_TRUE(icon);
    editFormOf(m_form->document().pages().at(0))->setPageIcon(*icon);
    m_form->save();
    // Comparing with the original bytes, not the pixels, rules out an icon that was decoded and
    // encoded anew.
    EXPECT_EQ(fileBytes(inBase("autorun.ico")), iconBytes);
}

TEST_F(DesignerSave, AProjectWithoutAMainPageWritesNoIcon)
{
    // The tab name decides which page is the main one. Renamed, the page is stored as
    // AutoRunSrc/SubPage0, and no page is left to give an icon.
    m_form->document().pages().at(0).TabName = "SubPage0";
    ASSERT_TRUE(m_form->save());
    EXPECT_FALSE(QFileInfo::exists(inBase("autorun.ico")));
    EXPECT_TRUE(QFileInfo::exists(inBase("autorun.inf")));
    EXPECT_TRUE(QFileInfo::exists(inBase("autorun.sh")));
    EXPECT_TRUE(QFileInfo::exists(inBase("AutoRunSrc/SubPage0")));
}

TEST_F(DesignerSave, AReadOnlyOldPlayerStaysAndIsReported)
{
    writeFile(inBase("autorun"), "old player");
    QFile::setPermissions(inBase("autorun"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    m_form->document().markModified();
    // The save counts as a success although one file could not be replaced. The failure is
    // reported in the message instead.
    EXPECT_TRUE(m_form->save());
    EXPECT_EQ(fileBytes(inBase("autorun")), "old player");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "The project was saved, but:\n" + inBase("autorun") +
                                            " is read-only and was not replaced");
    // The rest of the save stands.
    EXPECT_FALSE(m_form->document().isModified());
    EXPECT_TRUE(QFileInfo::exists(inBase("autorun.inf")));
    QFile::setPermissions(inBase("autorun"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(DesignerSave, AProjectThatCannotBeWrittenStaysModifiedAndSaysWhy)
{
    // The base folder lies under a plain file, so nothing can be made there.
    writeFile(m_folder.filePath("plain"), "not a folder");
    m_form->startBlankProject(m_folder.filePath("plain/Disc"));
    m_form->document().markModified();
    EXPECT_FALSE(m_form->save());
    EXPECT_TRUE(m_form->document().isModified());
    // One message is expected: later stages of the save must not add their own after the project
    // file failed.
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_TRUE(m_messages.shown[0].text.startsWith(
        "The project could not be saved to " +
        m_folder.filePath("plain/Disc/AutoRunSrc/AutoRunSrc.bin")))
        << m_messages.shown[0].text.toStdString();
    EXPECT_EQ(m_messages.shown[0].caption, "Warning");
    EXPECT_EQ(m_messages.shown[0].icon, TMessageIcon::Warning);
    // The settings are not written either, so a failed save does not record the unusable folder.
    EXPECT_FALSE(QFileInfo::exists(m_folder.settingsFile()));

    // Nor does a test run start.
    m_form->saveAndRun();
    // saveAndRun() depends on the save's success, so the shell receives no call.
    EXPECT_TRUE(m_shell.calls.empty());
}

TEST_F(DesignerSave, SaveAndRunStartsThePlayerCopyWithTheTestRunSwitch)
{
    m_form->actions().saveAndRun->trigger();
    ASSERT_EQ(m_shell.calls.size(), 1u);
    // The file opened is the start script in the base folder, not the player under AutoRunLib, so
    // the run takes the same way as on a disc.
    EXPECT_EQ(m_shell.calls[0],
              (TRecordingShellService::Call{"open", inBase("autorun.sh"), "7065mkpeek5607"}));
    EXPECT_TRUE(QFileInfo::exists(inBase("autorun.sh")));
}

TEST_F(DesignerSave, OptionsChangedWithoutSavingLeaveTheSettingsFile)
{
    const QByteArray written = "[Option]\r\nGridX=12\r\n";
    writeFile(m_folder.settingsFile(), written);
    // The new designer is built, and reads the file, before the assignment destroys the old one.
    m_form = startDesigner(m_folder);
    ASSERT_EQ(m_form->settings().GridX, 12);
    chooseGridSize(20, 30);
    // The grid is shown by default, so a single trigger turns it off.
    m_form->actions().displayGrid->trigger();
    EXPECT_EQ(m_form->settings().GridX, 20);
    EXPECT_EQ(m_form->settings().GridY, 30);
    EXPECT_FALSE(m_form->settings().DisplayGrid);
    EXPECT_TRUE(m_form->close());
    // Closing must leave even this one-entry file as it was, without filling in the other options.
    EXPECT_EQ(fileBytes(m_folder.settingsFile()), written);
    // A newly started designer reads 12 again, so the 20 lived in the closed form alone.
    EXPECT_EQ(startDesigner(m_folder)->settings().GridX, 12);
}

} // namespace
