// The designer's Open, and its start on the last folder, of each damaged
// copy of a small project: the author is told, the open project stays as it
// was, and no save deletes a file the designer could not read.
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_editors/copy_file_form.h"
#include "design_surface/edit_form.h"
#include "designer/project_opening.h"
#include "fixtures/damaged/damaged_copies.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using damaged::TReach;

bool keepsEveryFile(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        if (!after.contains(file.key()))
            return false;
    return true;
}

// What the author sees of the open project.
struct Shown {
    const TDesignerDocument* document;
    int pages;
    bool modified;
    QString baseFolder;
    int tabs;
    QString heading;
    QString folderPanel;

    explicit Shown(const TMainForm& form)
        : document(&form.document())
        , pages(form.document().pages().count())
        , modified(form.document().isModified())
        , baseFolder(form.document().baseFolder())
        , tabs(form.pageTabs().count())
        , heading(form.statusPanel(TStatusPanel::Heading).text())
        , folderPanel(form.statusPanel(TStatusPanel::BaseFolder).text())
    {
    }
    bool operator==(const Shown&) const = default;
};

class DamagedFolder : public ::testing::TestWithParam<damaged::TCase> {
protected:
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;

    QString damagedFolder() const { return m_folder.filePath(QStringLiteral("Damaged")); }
};

class DamagedOpen : public DamagedFolder {};
class DamagedStart : public DamagedFolder {};

TEST_P(DamagedOpen, KeepsTheOpenProjectAndEveryFile)
{
    const damaged::TCase& damagedCase = GetParam();
    const QString open = m_folder.addShippedProject();
    damaged::layOutDamaged(damagedCase, damagedFolder());
    const auto form = startDesigner(m_folder);
    form->document().markModified();
    const Shown before(*form);
    const QMap<QString, QByteArray> openFiles = filesUnder(open);
    const QMap<QString, QByteArray> damagedFiles = filesUnder(damagedFolder());

    // "No": the changes would go with the project, were it replaced.
    m_messages.answers = {TMessageAnswer::No};
    m_dialogs.answers = {[this](QDialog& dialog) {
        dynamic_cast<TCopyFileForm&>(dialog).selectFolder(damagedFolder());
        return int(QDialog::Accepted);
    }};
    form->actions().open->trigger();
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[0].text, "Save changes to File?");

    if (damagedCase.reach == TReach::None) {
        // A missing object file: the page opens empty, and the author is told.
        const TPageList& pages = form->document().pages();
        const A_CForm* page = pages.findByTabName(QString::fromLatin1(damagedCase.file));
        ASSERT_TRUE(page);
        EXPECT_EQ(m_messages.shown[1].text.toStdString(),
                  missingObjectFilesMessage({page->PageName}).toStdString());
        EXPECT_EQ(pages.count(), 2);
        const char* label = page->TabName == "MainPage" ? "HelpLabel" : "HelpText";
        EXPECT_FALSE(editFormOf(*page)->findChild<QWidget*>(label));
        EXPECT_EQ(form->document().baseFolder(), damagedFolder());
    } else {
        EXPECT_EQ(m_messages.shown[1].text.toStdString(), damagedCase.message.toStdString());
        EXPECT_EQ(Shown(*form), before);
        EXPECT_EQ(filesUnder(damagedFolder()), damagedFiles);
        EXPECT_EQ(filesUnder(open), openFiles);
    }

    // A save after it deletes nothing, there or in the folder of the project it saves.
    ASSERT_TRUE(form->save());
    EXPECT_TRUE(keepsEveryFile(openFiles, filesUnder(open)));
    if (damagedCase.reach == TReach::None)
        EXPECT_TRUE(keepsEveryFile(damagedFiles, filesUnder(damagedFolder())));
    else
        EXPECT_EQ(filesUnder(damagedFolder()), damagedFiles);
}

// Started on a last folder whose project cannot be read, the designer says
// why and gives a blank page, which is never saved over that project.
TEST_P(DamagedStart, TellsAndNeverSavesOverIt)
{
    const damaged::TCase& damagedCase = GetParam();
    damaged::layOutDamaged(damagedCase, damagedFolder());
    writeFile(m_folder.settingsFile(),
              "[Start]\r\nDefaultPath=" + damagedFolder().toUtf8() + "\r\n");
    const QMap<QString, QByteArray> damagedFiles = filesUnder(damagedFolder());

    const auto form = startDesigner(m_folder);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text.toStdString(), damagedCase.message.toStdString());
    EXPECT_EQ(form->document().pages().count(), 1);
    EXPECT_EQ(form->statusPanel(TStatusPanel::BaseFolder).text(), damagedFolder());

    form->document().markModified();
    EXPECT_FALSE(form->save());
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_TRUE(m_messages.shown[1].text.contains(damagedCase.message))
        << m_messages.shown[1].text.toStdString();
    EXPECT_EQ(m_messages.shown[1].caption, "Warning");
    EXPECT_EQ(m_messages.shown[1].icon, TMessageIcon::Warning);
    EXPECT_TRUE(form->document().isModified());
    EXPECT_EQ(filesUnder(damagedFolder()), damagedFiles);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedOpen, ::testing::ValuesIn(damaged::cases()),
                         [](const auto& testInfo) { return damaged::caseName(testInfo.param); });
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStart, ::testing::ValuesIn(damaged::refusedCases()),
                         [](const auto& testInfo) { return damaged::caseName(testInfo.param); });

// Once the author mends the folder and opens it again, or removes the
// damaged project, a save may write there.
struct Mend {
    const char* name;
    std::function<void(TMainForm&, const QString& folder)> mend;
    int pages; // of the project then saved
};

class DamagedFolderMended : public ::testing::TestWithParam<Mend> {};

TEST_P(DamagedFolderMended, MaySaveThere)
{
    TDesignerFolder folder;
    TRecordingMessageService messages;
    const QString damagedFolder = folder.filePath(QStringLiteral("Damaged"));
    damaged::layOutDamaged(damaged::cases().front(), damagedFolder);
    writeFile(folder.settingsFile(), "[Start]\r\nDefaultPath=" + damagedFolder.toUtf8() + "\r\n");
    const auto form = startDesigner(folder);
    ASSERT_EQ(messages.shown.size(), 1u);

    GetParam().mend(*form, damagedFolder);
    EXPECT_TRUE(form->save());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(int(savedProject(damagedFolder).size()), GetParam().pages + 1);
}

INSTANTIATE_TEST_SUITE_P(Mends, DamagedFolderMended,
                         ::testing::Values(Mend{"mended_and_opened",
                                                [](TMainForm& form, const QString& folder) {
                                                    damaged::layOutIntact(folder);
                                                    ASSERT_TRUE(form.readProject(folder));
                                                },
                                                2},
                                           Mend{"removed",
                                                [](TMainForm&, const QString& folder) {
                                                    ASSERT_TRUE(QDir(folder).removeRecursively());
                                                },
                                                1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
