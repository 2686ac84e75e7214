#include "app/startup.h"

#include "designer/main_form.h"
#include "player/auto_run_form.h"
#include "storage/page_list.h"
#include "support/recording_message_service.h"
#include "template_conversion/convert_form.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PlayerStartUp : public ::testing::Test {
protected:
    QTemporaryDir m_disc;
    QString playerPath() const { return m_disc.filePath("autorun"); }
    // A project of one main page, in one plain chunk.
    void addProjectFile() const
    {
        ASSERT_TRUE(QDir(m_disc.path()).mkpath("AutoRunSrc"));
        QFile project(m_disc.filePath("AutoRunSrc/AutoRunSrc.bin"));
        ASSERT_TRUE(project.open(QIODevice::WriteOnly));
        const QByteArray text =
            "\xAA\x55\r\n TabName = MainPage\r\n Caption = Disc\r\n\x55\xAA\r\n";
        const qint32 length = -qint32(text.size());
        project.write(reinterpret_cast<const char*>(&length), 4);
        project.write(text);
        project.write(QByteArray(4, '\0'));
    }
};

TEST_F(PlayerStartUp, WithoutAProjectShowsTheEmptyPageWindow)
{
    // The test run switch is passed on purpose: without a project file the caption must stay
    // unmarked.
    const auto app = startUp(playerPath(), {"7065mkpeek5607"});
    EXPECT_EQ(app->role, TRunRole::Player);
    ASSERT_TRUE(app->pageWindow);
    EXPECT_EQ(app->mainWindow(), app->pageWindow.get());
    EXPECT_EQ(app->pageWindow->windowTitle(), "AutoRunForm");
    EXPECT_EQ(app->pageWindow->size(), QSize(628, 418));
    // QTemporaryDir gives its path without a closing slash, while baseFolder is expected to have
    // one.
    EXPECT_EQ(app->baseFolder, m_disc.path() + "/");
    EXPECT_EQ(app->projectFilePath, m_disc.path() + "/AutoRunSrc/AutoRunSrc.bin");
    ASSERT_TRUE(app->pages);
    EXPECT_EQ(app->pages->count(), 0);
    EXPECT_FALSE(app->mainForm);
}

TEST_F(PlayerStartUp, TestRunSwitchMarksTheCaptionWhenAProjectExists)
{
    addProjectFile();
    EXPECT_EQ(startUp(playerPath(), {"7065MKPEEK5607"})->pageWindow->windowTitle(),
              "Disc [Running]");
    EXPECT_EQ(startUp(playerPath(), {"/7065mkpeek5607"})->pageWindow->windowTitle(), "Disc");
}

TEST_F(PlayerStartUp, AnUnreadableProjectIsToldInsteadOfAnEmptyWindow)
{
    ASSERT_TRUE(QDir(m_disc.path()).mkpath("AutoRunSrc"));
    QFile project(m_disc.filePath("AutoRunSrc/AutoRunSrc.bin"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    // One plain chunk holding a page block with a width that is no number.
    const QByteArray text = "\xAA\x55\r\n Width = wide\r\n\x55\xAA\r\n";
    const qint32 length = -qint32(text.size());
    project.write(reinterpret_cast<const char*>(&length), 4);
    project.write(text);
    project.write(QByteArray(4, '\0'));
    project.close();

    TRecordingMessageService messages;
    const auto app = startUp(playerPath(), {});
    EXPECT_EQ(app->pageWindow->windowTitle(), "AutoRunForm");
    EXPECT_EQ(app->pages->count(), 0);
    app->showWindows();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "AutoRunSrc.bin: page 1, key Width: 'wide' is not a number");
    EXPECT_EQ(messages.shown[0].caption, "Information");
    EXPECT_EQ(messages.shown[0].icon, TMessageIcon::Information);
    EXPECT_FALSE(app->pageWindow->isVisible());
    EXPECT_TRUE(app->hasEnded());
}

TEST_F(PlayerStartUp, TakesTheIconBesideIt)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(m_disc.filePath("autorun.ico")));
    const auto app = startUp(playerPath(), {});
    EXPECT_FALSE(app->pageWindow->windowIcon().isNull());
}

TEST(DesignerStartUp, DesignerAndConverterOpenTheirWindows)
{
    const auto designer = startUp("/opt/q/Quillmere", {"7065mkpeek5607"});
    EXPECT_EQ(designer->role, TRunRole::Designer);
    EXPECT_EQ(designer->mainWindow(), designer->mainForm.get());
    EXPECT_FALSE(designer->convertForm);
    EXPECT_FALSE(designer->pageWindow);

    const auto converter = startUp("/opt/q/QUILLMERE.exe", {"prepareprepareprepare6413"});
    EXPECT_EQ(converter->role, TRunRole::Converter);
    ASSERT_TRUE(converter->convertForm);
    EXPECT_EQ(converter->convertForm->windowTitle(), "Convert Template");
    // The convert window opens beside the designer's form, which remains the main window.
    EXPECT_EQ(converter->mainWindow(), converter->mainForm.get());
}

TEST(OtherNames, CreateNothing)
{
    const auto app = startUp("/opt/q/autorun1", {});
    EXPECT_EQ(app->role, TRunRole::None);
    EXPECT_EQ(app->mainWindow(), nullptr);
}

} // namespace
