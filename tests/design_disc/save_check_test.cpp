/*
 * Saves projects whose files name something the disc does not hold, and checks that the save goes
 * through while a report lists the problems. Each test starts the designer on a shipped project,
 * plants a missing cursor on a page or an object where one is needed, and saves. The report's rows
 * are then read as text or clicked with the mouse. The report belongs to the main form and is
 * reused from save to save.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_core/object_properties.h"
#include "design_disc/disc_check_report.h"
#include "design_editing/object_list.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "objects/dfm_value.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class DesignerSaveCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project has to be in the folder before the designer starts, so that it is the one
        // opened.
        m_base = m_folder.addShippedProject();
        m_form = startDesigner(m_folder);
    }

    QString inBase(const QString& name) const { return m_base + "/" + name; }

    // "page | object | problem" of each row of the report.
    QStringList rows() const
    {
        QStringList texts;
        const QTreeWidget& list = m_form->discCheckReport().problemList();
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts += list.topLevelItem(i)->text(0) + " | " + list.topLevelItem(i)->text(1) + " | " +
                     list.topLevelItem(i)->text(2);
        return texts;
    }

    // A page cursor that the disc does not hold.
    void nameAMissingCursor()
    {
        m_form->document().pages().at(0).CursorFile = QStringLiteral("\\Cursors\\gone.cur");
        // Writing the field directly pushes no undo command, so the document has to be told of the
        // change.
        m_form->document().markModified();
    }

    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    QString m_base;
    // Declared last and so destroyed first, while the folder and the recording services still
    // exist.
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(DesignerSaveCheck, AProjectWithoutProblemsSavesWithoutAReport)
{
    m_form->document().markModified();
    m_form->actions().save->trigger();
    EXPECT_FALSE(m_dialogs.titles.contains("Build Check"));
    EXPECT_FALSE(m_form->document().isModified());
}

TEST_F(DesignerSaveCheck, AFailingCheckStillSavesAndListsTheProblems)
{
    nameAMissingCursor();
    const QByteArray projectBefore = fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin"));
    EXPECT_TRUE(m_form->save());
    EXPECT_TRUE(m_dialogs.titles.isEmpty()) << "nothing stands in front of the save";
    EXPECT_FALSE(m_form->document().isModified());
    // The file differs because the missing cursor's name was written into it: a problem found by
    // the check does not hold back the data.
    EXPECT_NE(fileBytes(inBase("AutoRunSrc/AutoRunSrc.bin")), projectBefore);

    const TDiscCheckReport& report = m_form->discCheckReport();
    EXPECT_TRUE(report.isVisible());
    // The report must not be modal, so that the user can mend the project while reading it.
    EXPECT_FALSE(report.isModal());
    const QString problem =
        "CursorFile names the file \"\\Cursors\\gone.cur\", which is not on the disc";
    // The problem lies with the page itself, so the object column is empty and two separators
    // follow each other.
    EXPECT_EQ(rows(), QStringList{m_form->document().pages().at(0).PageName + " |  | " + problem});
    // The tooltip repeats the full text of the problem column.
    EXPECT_EQ(report.problemList().topLevelItem(0)->toolTip(2), problem);
    const QList<QPushButton*> buttons = report.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_TRUE(buttons[0]->isDefault());
    EXPECT_EQ(buttons[0]->text().remove(QLatin1Char('&')), "Close");

    m_form->document().pages().at(0).CursorFile.clear();
    m_form->document().markModified();
    EXPECT_TRUE(m_form->save());
    // `report` still refers to the same window, which the second save has hidden.
    EXPECT_FALSE(report.isVisible()) << "nothing left to report";
}

TEST_F(DesignerSaveCheck, TheReportNamesObjectsAsTheObjectListDoesAndGoesToThem)
{
    TEditForm& form = *m_form->designPages().currentForm();
    ASSERT_FALSE(form.resizer().frames().empty());
    QWidget* object = form.resizer().frames().front()->object;
    // The comment name is what the report is expected to show for the object, so the row must
    // contain "Greeting".
    setObjectProperty(*object, "CommentName", TDfmValue::fromString("Greeting"));
    setObjectProperty(*object, "CursorFile", TDfmValue::fromString("\\Cursors\\gone.cur"));
    m_form->document().markModified();
    EXPECT_TRUE(m_form->save());
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows()[0].contains(" | Greeting | ")) << rows()[0].toStdString();

    QTreeWidget& list = m_form->discCheckReport().problemList();
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the list.
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form->discCheckReport()));
    // The first click of the two, then the second, which makes it a double click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    // The double click selects the object in its edit form, and the object list's current entry
    // moves to it as well.
    EXPECT_EQ(form.selectedObjects(), QList<QWidget*>{object});
    EXPECT_TRUE(m_form->objectList()
                    .entryText(m_form->objectList().box().currentIndex())
                    .contains(object->objectName()));
}

} // namespace
