/*
 * Runs disc image builds to their end, once through the designer's menu command and once through
 * the build window with its Cancel button pressed. A build finishes while the event loop runs, so
 * the tests wait for a message or signal, up to 30 seconds, instead of checking straight after the
 * start. The image goes to a temporary folder apart from the files it is built from.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_disc/disc_image_window.h"
#include "discbuild/disc_image.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DiscImageWindow : public ::testing::Test {
protected:
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    QTemporaryDir m_out;
};

TEST_F(DiscImageWindow, TheMenuCommandBuildsTheImageOfTheBaseFolder)
{
    m_folder.addShippedProject();
    const std::unique_ptr<TMainForm> form = startDesigner(m_folder);
    const QString image = m_out.filePath("cd.iso");
    // The answer must be queued before the command is triggered, since the dialog is asked for
    // during the trigger. The reference cast throws if some other dialog comes up, which fails the
    // test.
    m_dialogs.answers.push_back([&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(image);
        return int(QDialog::Accepted);
    });
    form->actions().buildDiscImage->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList{"Build Disc Image"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_messages.shown.empty(); }, 30000));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text,
              "The disc image " + QDir::toNativeSeparators(image) + " was written.");
    EXPECT_GT(QFileInfo(image).size(), 0);
    EXPECT_TRUE(form->findChildren<TDiscImageWindow*>().isEmpty());
}

TEST_F(DiscImageWindow, CancelStopsTheBuildAndLeavesNoImage)
{
    QTemporaryDir base;
    QFile big(base.filePath("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    const QByteArray block(1024 * 1024, 'x');
    // 256 blocks of 1 MiB make a 256 MiB source, enough work for the build to be still under way
    // when it is cancelled.
    for (int i = 0; i < 256; ++i)
        big.write(block);
    big.close();
    const QString image = m_out.filePath("cd.iso");

    TDiscImageWindow window(base.path(), image, QStringLiteral("TEST"));
    QSignalSpy ended(&window, &TDiscImageWindow::buildEnded);
    // As the user does: the window's Cancel button.
    QPushButton* cancel = window.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    // wait() counts signals that arrive after it is called, so the end must come through the event
    // loop and not from within click().
    EXPECT_TRUE(ended.wait(30000));
    EXPECT_EQ(window.error(), imageBuildStoppedText());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isBuilding(); }, 30000));
    // Hidden files are listed too, so a leftover partial image under a dotted name would also be
    // found.
    EXPECT_TRUE(QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
