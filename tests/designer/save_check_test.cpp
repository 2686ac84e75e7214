/*
 * Drives the save action on a copy of a shipped project and checks when the Build Check report
 * comes up and what its two answers do. A test spoils the document in memory, queues an answer
 * with the dialog recorder and triggers the save; the answer then runs in place of the user. What
 * was saved is judged by the modified flag and by the bytes of AutoRunSrc.bin before and after.
 */
#include "designer_fixture.h"

#include "designer/designer_document.h"
#include "designer/disc_check_report.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class DesignerSaveCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = m_folder.addShippedProject();
        m_form = startDesigner(m_folder);
    }

    QString inBase(const QString& name) const { return m_base + "/" + name; }

    // A page cursor that the disc does not hold.
    void nameAMissingCursor()
    {
        m_form->document().pages().at(0).CursorFile = QStringLiteral("\\Cursors\\gone.cur");
        m_form->document().markModified();
    }

    // The recorders are built before SetUp starts the designer, and m_form, declared last, is
    // destroyed first, so the designer does not outlive them or its folder.
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    QString m_base;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(DesignerSaveCheck, AProjectWithoutProblemsSavesWithoutAReport)
{
    m_form->document().markModified();
    m_form->actions().save->trigger();
    EXPECT_FALSE(m_dialogs.titles.contains("Build Check"));
    EXPECT_FALSE(m_form->document().isModified());
}

TEST_F(DesignerSaveCheck, CancelInTheReportLeavesTheDiscAsItWas)
{
    nameAMissingCursor();
    const QByteArray projectBefore = fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin"));
    QStringList rows;
    // The answer runs inside the trigger call, while the report still exists, so its rows are
    // copied out here.
    m_dialogs.answers.push_back([&](QDialog& dialog) {
        const QTreeWidget& list = dynamic_cast<TDiscCheckReport&>(dialog).problemList();
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            rows += list.topLevelItem(i)->text(0) + " | " + list.topLevelItem(i)->text(1) +
                    " | " + list.topLevelItem(i)->text(2);
        return int(QDialog::Rejected);
    });
    m_form->actions().save->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList{"Build Check"});
    EXPECT_EQ(rows, QStringList{m_form->document().pages().at(0).PageName +
                                " |  | CursorFile names the file \"\\Cursors\\gone.cur\", which "
                                "is not on the disc"});
    EXPECT_TRUE(m_form->document().isModified());
    EXPECT_EQ(fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin")), projectBefore);
}

TEST_F(DesignerSaveCheck, SaveAnywayWritesTheProject)
{
    nameAMissingCursor();
    const QByteArray projectBefore = fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin"));
    m_dialogs.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    m_form->actions().save->trigger();
    EXPECT_EQ(m_dialogs.titles, QStringList{"Build Check"});
    EXPECT_FALSE(m_form->document().isModified());
    // The new cursor name reaches the file, so its bytes must differ.
    EXPECT_NE(fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin")), projectBefore);
}

} // namespace
