/*
 * Drives the property grid as a user would and checks what reaches the object, the page, the cells
 * and the undo stack. Most tests show an object's sheet, edit a row by its label, then compare the
 * stored value with the cell's text. The two can differ: some cells keep what was typed until
 * refill reads the stored value back. Bad input is clamped, set back silently or reported,
 * depending on the row and the kind of object, and the recorded messages tell these apart. A few
 * tests use real editors and key events, since typing filters and committing on leaving cannot be
 * seen through editRow.
 */
#include "design_support/property_grid_fixture.h"

#include "controls/my_alabel.h"
#include "controls/my_alink_label.h"
#include "controls/my_image_button.h"
#include "controls/my_label.h"
#include "support/recording_message_service.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GridEdits : public ::testing::Test {
protected:
    // Leaves the new object's sheet showing, which value and openEditor then read. Objects of
    // earlier calls stay on the page.
    QWidget& show(TObjectKind kind)
    {
        QWidget& object = m_project.addObject(kind);
        grid().showObject(object, *m_project.mainPage);
        return object;
    }

    TPropertyGrid& grid() { return m_project.grid; }
    // The row is looked up on every call, because an edit such as a new click action can change
    // which rows the sheet has.
    QString value(const char* label) { return grid().valueAt(grid().rowOf(label)); }

    // Opens the row's in-place editor as a click on the value cell does.
    QLineEdit* openEditor(const char* label)
    {
        const int row = grid().rowOf(label);
        grid().setCurrentCell(row, 1);
        grid().editItem(grid().item(row, 1));
        // The view parents its in-place editors to the viewport. The result is null when no line
        // edit is found there, for instance when the row opens a combo box, so callers assert on
        // it.
        return grid().viewport()->findChild<QLineEdit*>();
    }

    TGridProject m_project;
    TRecordingMessageService m_messages;
};

TEST_F(GridEdits, TheSizeRowsSwallowLettersAsTheyAreTyped)
{
    QWidget& button = show(kindButton);
    QLineEdit* editor = openEditor("Width");
    ASSERT_NE(editor, nullptr);
    // With the old width selected, the keys replace it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, "12a");
    EXPECT_EQ(editor->text(), "12");
    QTest::keyClick(editor, Qt::Key_Return);
    // The view closes the editor from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.width() == 12; }));
    EXPECT_EQ(value("Width"), "12");
}

TEST_F(GridEdits, AButtonsWidthThatIsNoNumberIsSetBackWithoutAWord)
{
    QWidget& button = show(kindButton);
    const int width = button.width();
    // editRow bypasses the key filter of the in-place editor, so letters can still arrive and must
    // be handled when the edit is applied.
    grid().editRow("Width", "abc");
    EXPECT_EQ(button.width(), width);
    EXPECT_EQ(value("Width"), QString::number(width));
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(GridEdits, ALabelsWidthThatIsNoNumberIsToldAndSetBack)
{
    QWidget& label = show(kindLabel);
    const int width = label.width();
    grid().editRow("Width", "abc");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    // The text is compared exactly, including the space after the opening quote.
    EXPECT_EQ(m_messages.shown[0].text, "\" abc\" is invalidation!");
    EXPECT_EQ(m_messages.shown[0].caption, "Information");
    EXPECT_EQ(m_messages.shown[0].icon, TMessageIcon::Information);
    EXPECT_EQ(label.width(), width);
    EXPECT_EQ(value("Width"), QString::number(width));
}

TEST_F(GridEdits, SizesAreAppliedOnlyWhenTheCellIsLeft)
{
    QWidget& label = show(kindLabel);
    const int width = label.width();
    grid().setCellText(grid().rowOf("Width"), "77");
    EXPECT_EQ(label.width(), width);
    grid().finishEdit(grid().rowOf("Width"));
    EXPECT_EQ(label.width(), 77);
}

TEST_F(GridEdits, ThePointCountOfAShapeStaysWithinThreeToFifty)
{
    grid().showPage(*m_project.mainPage);
    A_CForm& page = *m_project.mainPage;
    const qint32 before = page.NumPoints;
    // A number outside the range is refused with a message and the old count kept; it is not
    // clamped to 50.
    grid().editRow("NumPoints", "51");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "\" 51\" is invalidation ,[3-50]!");
    EXPECT_EQ(page.NumPoints, before);
    EXPECT_EQ(value("NumPoints"), QString::number(before));
    grid().editRow("NumPoints", "x");
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1].text, "\" x\" is invalidation!");

    // Both ends of the range are allowed: 50 and 3 are stored, and the message count stays at 2.
    grid().editRow("NumPoints", "50");
    EXPECT_EQ(page.NumPoints, 50);
    grid().editRow("NumPoints", "3");
    EXPECT_EQ(page.NumPoints, 3);
    EXPECT_EQ(m_messages.shown.size(), 2u);
}

TEST_F(GridEdits, APageNameOfAnotherPageIsRefused)
{
    A_CForm& other = m_project.addPage("Options", "SubPage0");
    grid().showPage(*m_project.mainPage);
    grid().editRow("Page name", "Main Page"); // its own name
    EXPECT_TRUE(m_messages.shown.empty());

    grid().editRow("Page name", "Options");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "The pagename \" Options\" already exists!");
    EXPECT_EQ(m_project.mainPage->PageName, "Main Page");
    EXPECT_EQ(value("Page name"), "Main Page");

    grid().editRow("Page name", "options"); // letter case counts
    EXPECT_EQ(m_project.mainPage->PageName, "options");
    EXPECT_EQ(other.PageName, "Options");
}

TEST_F(GridEdits, EffectNumbersAreClampedWhileTheCellKeepsTheText)
{
    QWidget& object = show(kindALabel);
    // Stored values are clamped to the nearest limit: 500 becomes 360, -30 becomes -20 and 101
    // becomes 100. The Angle cell goes on reading "500" until refill.
    grid().editRow("Angle", "500");
    grid().editRow("Shadow OffsetX", "-30");
    grid().editRow("Alpha(%)", "101");
    const auto& effect = static_cast<TMyALabel&>(object).Effect.FontEffect;
    EXPECT_EQ(effect.Angle, 360);
    EXPECT_EQ(effect.Shadow.OffsetX, -20);
    EXPECT_EQ(effect.Alpha, 100);
    EXPECT_EQ(value("Angle"), "500");
    grid().refill();
    EXPECT_EQ(value("Angle"), "360");
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(GridEdits, ANegativeMarginIsStoredAndShownAsZero)
{
    QWidget& object = show(kindImageButton);
    grid().editRow("Margin", "-5");
    EXPECT_EQ(static_cast<TMyImageButton&>(object).Margin, 0);
    // Unlike the effect rows, this cell shows the corrected value without a refill.
    EXPECT_EQ(value("Margin"), "0");
}

TEST_F(GridEdits, ChoosingSendEmailReshapesTheRowsBelow)
{
    QWidget& label = show(kindLabel);
    grid().editRow("Click Action", "Open File");
    grid().editRow("File", "\\docs\\a.pdf");
    grid().editRow("Parameter", "-x");
    const int head = grid().rowOf("Click Action");
    grid().editRow("Click Action", "Send Email");
    // Fetched after the switch to Send Email; the offsets used below count from the Click Action
    // row.
    const std::vector<TSheetRow> rows = grid().sheetRows();
    const auto at = [&](int offset) { return rows[static_cast<size_t>(head + offset)]; };
    EXPECT_EQ(at(1).label, "Email");
    // The cell is empty although the label still stores the old file path, so here the sheet and
    // the object differ on purpose.
    EXPECT_EQ(at(1).value, "");
    EXPECT_EQ(at(1).kind, TCellKind::Text);
    EXPECT_EQ(at(2).label, "Parameter");
    EXPECT_EQ(at(2).value, "-x");
    EXPECT_EQ(at(2).kind, TCellKind::ReadOnly);
    EXPECT_EQ(at(3).kind, TCellKind::Choice);
    EXPECT_EQ(at(3).pickList, QStringList({"True", "False"}));
    // The emptied cell is not applied: the file stays until the row is edited.
    EXPECT_EQ(static_cast<TMyLabel&>(label).click.ClickAction, "Send Email");
    EXPECT_EQ(static_cast<TMyLabel&>(label).click.Files, "\\docs\\a.pdf");
    grid().editRow("Email", "me@example.org");
    EXPECT_EQ(static_cast<TMyLabel&>(label).click.Files, "me@example.org");
}

TEST_F(GridEdits, AStartActionEmptiesThePagesFileAndClose)
{
    A_CForm& page = *m_project.mainPage;
    page.StartAction = QStringLiteral("Open File");
    page.Files = QStringLiteral("\\a.txt");
    page.Parameter = QStringLiteral("-p");
    page.Closeb = QStringLiteral("True");
    grid().showPage(page);
    grid().editRow("Start Action", "Visit Website");
    // A page's start action clears the stored values themselves, whereas a label's click action
    // only empties the cell.
    EXPECT_EQ(page.Files, "");
    EXPECT_EQ(page.Parameter, "");
    EXPECT_EQ(page.Closeb, "False");
    EXPECT_EQ(grid().rowOf("Url"), grid().rowOf("Start Action") + 1);
}

TEST_F(GridEdits, ABackgroundModeOfALinkLabelChangesOnlyThatMode)
{
    QWidget& object = show(kindALinkLabel);
    auto& link = static_cast<TMyALinkLabel&>(object);
    // Copies, not references, because the edit changes the link label itself. Setting the one
    // expected mode in the copied effect lets the comparison below cover every other setting.
    const THotLinkSettings hot = link.HotLink;
    TLabelEffect effect = link.Effect;
    grid().editRow("BackGroundMode", "Tiled");
    EXPECT_EQ(link.Effect.BackGroundMode, bmTiled);
    effect.BackGroundMode = bmTiled;
    EXPECT_EQ(link.Effect, effect);
    EXPECT_EQ(link.HotLink, hot);
}

TEST_F(GridEdits, TruthTypedInCapitalsIsFalse)
{
    show(kindFlash);
    grid().editRow("Loop", "TRUE");
    // The cell keeps the typed text, but the stored value is false; refill makes that visible. The
    // match is by exact case, so only "True" turns the setting on here.
    EXPECT_EQ(value("Loop"), "TRUE");
    grid().refill();
    EXPECT_EQ(value("Loop"), "False");
    grid().editRow("Loop", "True");
    grid().refill();
    EXPECT_EQ(value("Loop"), "True");
}

TEST_F(GridEdits, RenamingAnObjectRenamesItInThePagesViewerList)
{
    QWidget& label = show(kindLabel);
    A_CForm& page = *m_project.mainPage;
    // The name is listed twice on purpose: the edit is expected to rename the last Label1 and
    // leave the first as it is.
    page.TextViewerNames = QStringList{"Label1", "Memo1", "Label1"};
    grid().editRow("Name", "Title");
    EXPECT_EQ(static_cast<TMyLabel&>(label).CommentName, "Title");
    EXPECT_EQ(page.TextViewerNames, QStringList({"Label1", "Memo1", "Title"}));
}

TEST_F(GridEdits, RowsClampAsTheirSettingsAllow)
{
    struct Case {
        TObjectKind kind;
        const char* label;
        const char* typed;
        const char* stored;
    };
    // Limits belong to the kind as well as to the label: RowPitch is tried at its upper limit of
    // 150 on one kind and at its lower limit of -100 on another.
    const Case cases[] = {
        {kindSlideShow, "Step(%)", "-4", "0"},
        {kindSlideShow, "Step(%)", "400", "100"},
        {kindSlideShow, "Interval(ms)", "0", "1"},
        {kindSlideShow, "Delay", "-9", "1"},
        {kindScrollText, "RepeatDelay", "70000", "65535"},
        {kindScrollText, "HeadSpace", "151", "150"},
        {kindScrollText, "TailSpace", "-1", "0"},
        {kindScrollText, "RowPitch", "151", "150"},
        {kindText, "RowPitch", "-200", "-100"},
        {kindEdit, "TabOrder", "-5", "-1"},
        {kindEdit, "RetryTime", "-5", "0"},
        {kindCheckBox, "TabOrder", "40000", "32767"},
        {kindRichText, "BorderWidth", "-3", "0"},
        {kindALinkLabel, "Hot_Noise", "300", "100"},
        {kindALinkLabel, "Hot_Shadow OffsetY", "25", "20"},
    };
    for (const Case& c : cases) {
        show(c.kind);
        grid().editRow(c.label, c.typed);
        // Without the refill the cell could still hold the typed text, and the comparison would
        // miss what was stored.
        grid().refill();
        EXPECT_EQ(value(c.label), c.stored) << c.label << " " << c.typed;
    }
}

TEST_F(GridEdits, APasswordCharacterIsOneCharacterOrNone)
{
    show(kindEdit);
    grid().editRow("PasswordChar", "*");
    EXPECT_EQ(value("PasswordChar"), "*");
    // Two characters are refused and the earlier "*" is kept, while an empty text below does clear
    // the setting.
    grid().editRow("PasswordChar", "ab");
    EXPECT_EQ(value("PasswordChar"), "*");
    grid().editRow("PasswordChar", "");
    grid().refill();
    EXPECT_EQ(value("PasswordChar"), "");
}

} // namespace

TEST_F(GridEdits, TheControlOnThePageShowsEachChangeAtOnce)
{
    auto& label = static_cast<TMyLabel&>(show(kindLabel));
    // Labels must start out transparent, or the change to opaque would show nothing.
    ASSERT_FALSE(label.autoFillBackground());
    ASSERT_TRUE(grid().editRow(QStringLiteral("Transparent"), QStringLiteral("False")));
    EXPECT_TRUE(label.autoFillBackground()) << "an opaque label fills its background";
    ASSERT_TRUE(grid().editRow(QStringLiteral("FontBackColor"), QStringLiteral("clRed")));
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(Qt::red));
    ASSERT_TRUE(grid().editRow(QStringLiteral("Caption"), QStringLiteral("Shown")));
    EXPECT_EQ(label.text(), "Shown");

    // Three edits made three steps. These two undo the caption and the background colour; the
    // third undo below brings back transparency.
    m_project.document.undoStack().undo();
    m_project.document.undoStack().undo();
    EXPECT_NE(label.palette().color(QPalette::Window), QColor(Qt::red));
    m_project.document.undoStack().undo();
    EXPECT_FALSE(label.autoFillBackground());
}

TEST_F(GridEdits, APickListTakesAChoiceMadeWithTheKeyboard)
{
    auto& label = static_cast<TMyLabel&>(show(kindLabel));
    grid().resize(300, 900);
    grid().show();
    // The key events below go to a live editor, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid()));
    const int row = grid().rowOf(QStringLiteral("Transparent"));
    grid().setCurrentCell(row, 1);
    grid().editItem(grid().item(row, 1));
    auto* box = grid().viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    // F picks "False" by its first letter. The choice must reach the label at once, before Return
    // closes the list.
    QTest::keyClick(box, Qt::Key_F);
    EXPECT_FALSE(label.Transparent) << "taken as the list shows it";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(label.Transparent);
    EXPECT_EQ(value("Transparent"), "False");
}

TEST_F(GridEdits, AnOpenEditorIsLeftAndAppliedWhenAnotherSheetShows)
{
    auto& label = static_cast<TMyLabel&>(show(kindLabel));
    grid().resize(300, 900);
    grid().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid()));
    QLineEdit* width = openEditor("Width");
    ASSERT_NE(width, nullptr);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("150"));
    QWidget& other = m_project.addObject(kindSlideShow);
    // The width editor is still open here. Its text has to be committed before the rows are
    // refilled, or 150 would be lost or land on the SlideShow.
    grid().showObject(other, *m_project.mainPage);
    EXPECT_EQ(label.width(), 150) << "the size typed is applied to the Label it was typed for";
    // Looks for visible editors instead of expecting none, since a closed editor can exist until
    // the event loop deletes it.
    const QList<QLineEdit*> editors = grid().viewport()->findChildren<QLineEdit*>();
    EXPECT_TRUE(std::none_of(editors.begin(), editors.end(),
                             [](const QLineEdit* editor) { return editor->isVisible(); }))
        << "no editor stays over the SlideShow's rows";
    EXPECT_EQ(value("Width"), QString::number(other.width()));
}
