/*
 * Checks which rows the property grid shows for an object or page, in which order, of which cell
 * kind, and which of them are disabled. Whole sheets of fresh objects are compared with text
 * fixtures, one line a row; smaller tests then change an action, a style or a shape and look at
 * the rows that depend on it. Some tests write to the page directly and then show it or refill the
 * grid, as the sheet is built from the stored values at that moment. Others edit through the grid
 * and expect the rows to follow at once.
 */
#include "design_support/property_grid_fixture.h"

#include "design_grid/object_sheets.h"
#include "design_grid/page_sheet.h"
#include "design_grid/value_texts.h"
#include "platform/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A fixture that cannot be opened gives one line with its file name, so the comparison fails at
// row 1 and says which file is needed.
QStringList expectedSheet(const QString& name)
{
    QFile file(QStringLiteral(QUILL_FIXTURES "/sheets/") + name + u".txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(no fixture %1)").arg(file.fileName())};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A final line break leaves an empty piece after the split: "a\nb\n" gives a, b and "".
    // Dropping it keeps the number of lines equal to the number of rows.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes the sheet the grid shows beside the build, so that a changed sheet
// can be looked at and, when right, taken as the new fixture.
void keepActual(const QString& name, const QStringList& lines)
{
    // The path is relative, so the files land in the folder the test is run from. If they cannot
    // be written the test goes on, because only the comparison decides its result.
    QDir().mkpath(QStringLiteral("sheets_actual"));
    QFile file(QStringLiteral("sheets_actual/") + name + u".txt");
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write((lines.join(u'\n') + u'\n').toUtf8());
}

// The actual sheet is written before anything is compared, so it is there after a failure too. The
// loop runs to the longer of the two lists and fills the shorter with empty strings: with 10 rows
// against 8 expected, rows 9 and 10 are reported as extra.
void expectSheet(const QString& name, const std::vector<TSheetRow>& rows)
{
    const QStringList actual = readableSheet(rows);
    const QStringList expected = expectedSheet(name);
    keepActual(name, actual);
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        EXPECT_EQ(i < actual.size() ? actual[i] : QString(),
                  i < expected.size() ? expected[i] : QString())
            << name.toStdString() << " row " << i + 1;
}

// One case of the table below: the kind to create, and the name used both for its fixture file and
// for its test.
struct KindSheet {
    TObjectKind kind;
    const char* fixture;
};

class ObjectSheets : public ::testing::TestWithParam<KindSheet> {};

TEST_P(ObjectSheets, ShowEveryRowInOrderForAFreshObject)
{
    TGridProject project;
    QWidget& object = project.addObject(GetParam().kind);
    project.grid.showObject(object, *project.mainPage);
    expectSheet(QLatin1String(GetParam().fixture), project.grid.sheetRows());
}

// The fixture name becomes part of the test's name, so it has to be unique in this list and made
// of characters that GoogleTest accepts there. A new kind needs an entry here and a text file of
// the same name.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ObjectSheets,
    ::testing::Values(KindSheet{kindLabel, "Label"}, KindSheet{kindButton, "Button"},
                      KindSheet{kindImageButton, "ImageButton"}, KindSheet{kindImage, "Image"},
                      KindSheet{kindMediaPlayer, "MediaPlayer"},
                      KindSheet{kindRichText, "RichText"}, KindSheet{kindBrowser, "Browser"},
                      KindSheet{kindScrollText, "ScrollText"}, KindSheet{kindAvi, "Avi"},
                      KindSheet{kindALabel, "ALabel"}, KindSheet{kindALinkLabel, "ALinkLabel"},
                      KindSheet{kindEdit, "Edit"}, KindSheet{kindMemo, "Memo"},
                      KindSheet{kindText, "Text"}, KindSheet{kindRadioButton, "RadioButton"},
                      KindSheet{kindCheckBox, "CheckBox"}, KindSheet{kindSlideShow, "SlideShow"},
                      KindSheet{kindFlash, "Flash"}, KindSheet{kindBevel, "Bevel"}),
    [](const auto& test) { return std::string(test.param.fixture); });

TEST(PageSheet, ShowsEveryRowOfAMainPage)
{
    TGridProject project;
    project.grid.showPage(*project.mainPage);
    expectSheet(QStringLiteral("MainPage"), project.grid.sheetRows());
}

TEST(PageSheet, SplashPagesMayChangeStaytimeAndClickContinue)
{
    TGridProject project;
    A_CForm& splash = project.addPage(QStringLiteral("Splash"), QStringLiteral("SplashPage"));
    project.grid.showPage(splash);
    const std::vector<TSheetRow> rows = project.grid.sheetRows();
    // Rows 6 and 7 are addressed by position, so a row added above them in the sheet shifts these
    // checks.
    EXPECT_EQ(rows[6].label, "Staytime(s)");
    EXPECT_EQ(rows[6].kind, TCellKind::Text);
    EXPECT_EQ(rows[7].kind, TCellKind::Choice);
    EXPECT_EQ(rows[7].pickList, QStringList({"True", "False"}));
    EXPECT_FALSE(project.grid.isDisabledCell(6));

    // The same grid now goes from a splash page to the main page, which shows that choices and
    // enabled cells of the former sheet are not carried over.
    project.grid.showPage(*project.mainPage);
    EXPECT_EQ(project.grid.sheetRows()[6].kind, TCellKind::ReadOnly);
    EXPECT_TRUE(project.grid.sheetRows()[7].pickList.isEmpty());
    EXPECT_TRUE(project.grid.isDisabledCell(6));
    EXPECT_TRUE(project.grid.isDisabledCell(7));
}

TEST(PageSheet, DisablesPlaceAndPointsUnlessTheShapeHasPoints)
{
    TGridProject project;
    project.grid.showPage(*project.mainPage);
    EXPECT_TRUE(project.grid.isDisabledCell(project.grid.rowOf("Left")));
    EXPECT_TRUE(project.grid.isDisabledCell(project.grid.rowOf("Top")));
    EXPECT_TRUE(project.grid.isDisabledCell(4));
    // Written straight to the page, past the grid, so the grid has to be refilled before its cells
    // can reflect the new shape.
    project.mainPage->FormShape = QStringLiteral("OutShape");
    project.grid.refill();
    EXPECT_FALSE(project.grid.isDisabledCell(4));
}

TEST(PageSheet, ExitOnASubPageMayClose)
{
    TGridProject project;
    A_CForm& sub = project.addPage(QStringLiteral("SubPage0"), QStringLiteral("subPage0"));
    // Set before the page is shown, so the sheet is built with Exit already as its action.
    sub.StartAction = QStringLiteral("Exit");
    project.grid.showPage(sub);
    const int close = project.grid.rowOf("Close");
    EXPECT_EQ(project.grid.sheetRows()[static_cast<size_t>(close)].kind, TCellKind::Choice);
    EXPECT_FALSE(project.grid.isDisabledCell(close));

    project.mainPage->StartAction = QStringLiteral("Exit");
    project.grid.showPage(*project.mainPage);
    // The row number found on the sub page is used again here, which relies on Close having the
    // same position in the sheets of both pages.
    EXPECT_EQ(project.grid.sheetRows()[static_cast<size_t>(close)].kind, TCellKind::ReadOnly);
    EXPECT_TRUE(project.grid.isDisabledCell(close));
}

TEST(ObjectSheet, ActionRowsFollowTheStoredActionInBothSpellings)
{
    TGridProject project;
    QWidget& label = project.addObject(kindLabel);
    project.mainPage->MediaObjectNames = QStringList{"MediaPlayer1"};
    struct Case {
        const char* action;
        QStringList rows; // label:kind of the three rows
    };
    // Stores the action through the grid, shows the label again so that the sheet is built from
    // the stored value, and joins label and kind of the rows below the action row. An action whose
    // file is picked by dialog and whose other rows are usable gives "File:4 Parameter:0 Close:1".
    const auto shapeOf = [&](const char* action) {
        project.grid.showObject(label, *project.mainPage);
        project.grid.editRow("Click Action", QLatin1String(action));
        project.grid.showObject(label, *project.mainPage);
        const std::vector<TSheetRow> rows = project.grid.sheetRows();
        const int head = project.grid.rowOf("Click Action");
        QStringList shape;
        for (size_t r = static_cast<size_t>(head) + 1; r < rows.size(); ++r)
            shape.append(rows[r].label + u':' + QString::number(static_cast<int>(rows[r].kind)));
        return shape.join(u' ');
    };
    // Cell kinds: 0 text, 1 choice, 2 choice or typed, 4 dialog or typed, 5 read-only.
    EXPECT_EQ(shapeOf("OpenFile"), "File:4 Parameter:0 Close:1");
    EXPECT_EQ(shapeOf("Open File"), "File:4 Parameter:0 Close:1");
    EXPECT_EQ(shapeOf("OpenUrl"), "Url:0 Parameter:5 Close:1");
    EXPECT_EQ(shapeOf("BrowseCd"), "Folder:4 Parameter:5 Close:1");
    EXPECT_EQ(shapeOf("Send Email"), "Email:0 Parameter:5 Close:1");
    EXPECT_EQ(shapeOf("PrintFile"), "File:4 Parameter:5 Close:1");
    EXPECT_EQ(shapeOf("PlaySound"), "File:4 Parameter:5 Close:5");
    EXPECT_EQ(shapeOf("Show SubPage"), "SubPage:1 Parameter:5 Close:5");
    EXPECT_EQ(shapeOf("Show Message"), "Message:0 Parameter:5 Close:1");
    EXPECT_EQ(shapeOf("Minimize"), "File:5 Parameter:5 Close:5");
    EXPECT_EQ(shapeOf("Full Screen"), "ObjectName:2 Parameter:5 Close:5");
    EXPECT_EQ(shapeOf("Exit"), "File:5 Parameter:5 Close:5");
    // An action that is not known is still stored, but has no rows below it, so the joined text is
    // empty.
    EXPECT_EQ(shapeOf("Dance"), "");
}

// The three rows below an action row read "Disabled" where the action has
// no use for them: F the file row, P "Parameter", C "Close".
TEST(ActionRows, ShowDisabledWhatTheActionLeavesUnused)
{
    // Each pair holds an action and the letters of its disabled rows, in the order F, P, C. An
    // empty text means that all three rows are in use. Actions with two spellings have to give the
    // same letters for both.
    const std::pair<const char*, const char*> cases[] = {
        {"None", "FPC"},        {"Open File", ""},        {"OpenFile", ""},
        {"Visit Website", "P"}, {"OpenUrl", "P"},         {"Browse Cd/Folder", "P"},
        {"BrowseCd", "P"},      {"Send Email", "P"},      {"SendEmail", "P"},
        {"Print File", "P"},    {"PrintFile", "P"},       {"Show SubPage", "PC"},
        {"Show Message", "P"},  {"Play Sound", "PC"},     {"PlaySound", "PC"},
        {"Stop Sound", "FPC"},  {"StopAll Sound", "FPC"}, {"Play", "PC"},
        {"Stop", "PC"},         {"Pause", "PC"},          {"Previous", "PC"},
        {"Next", "PC"},         {"First/Back", "PC"},     {"Last/Step", "PC"},
        {"Full Screen", "PC"},  {"Minimize", "FPC"},      {"Exit", "FPC"},
    };
    TGridProject project;
    QWidget& label = project.addObject(kindLabel);
    // The same table is run on an object and on a page, which differ only in the name of the
    // action row.
    for (const bool onPage : {false, true}) {
        const char* head = onPage ? "Start Action" : "Click Action";
        if (onPage)
            project.grid.showPage(*project.mainPage);
        else
            project.grid.showObject(label, *project.mainPage);
        for (const auto& [action, unused] : cases) {
            SCOPED_TRACE(std::string(head) + " " + action);
            // The sheet is not shown again after this edit, so the disabled cells have to be
            // brought up to date by the edit itself.
            project.grid.editRow(head, action);
            const int first = project.grid.rowOf(head) + 1;
            QString disabled;
            // The distance from the first row picks the letter: 0 is F, 1 is P, 2 is C. For "Show
            // SubPage" the first row stays enabled and the other two give "PC".
            for (int row = first; row < first + 3; ++row)
                if (project.grid.isDisabledCell(row))
                    disabled += QLatin1Char("FPC"[row - first]);
            EXPECT_EQ(disabled, QLatin1String(unused));
        }
    }
}

TEST(ObjectSheet, BrowserOfAnUnknownStyleHasNoContentRow)
{
    TGridProject project;
    QWidget& browser = project.addObject(kindBrowser);
    project.grid.showObject(browser, *project.mainPage);
    // The row takes a typed style it does not know. The sheet is rebuilt without a content row,
    // leaving the name, the style and the four place and size rows.
    ASSERT_TRUE(project.grid.editRow("Browser Style", "Gopher"));
    QStringList labels;
    for (const TSheetRow& row : project.grid.sheetRows())
        labels.append(row.label);
    EXPECT_EQ(labels, QStringList({"Name", "Browser Style", "Left", "Top", "Height", "Width"}));
    ASSERT_TRUE(project.grid.editRow("Browser Style", "File"));
    // The content row returns directly below Name and Browser Style, hence index 2.
    EXPECT_EQ(project.grid.rowOf("File"), 2);
    EXPECT_FALSE(project.grid.isDisabledCell(2)); // not an action row
}

TEST(ObjectSheet, RebuildingWithFewerRowsLeavesTheLastRowCurrent)
{
    TGridProject project;
    QWidget& label = project.addObject(kindLabel);
    QWidget& flash = project.addObject(kindFlash);
    project.grid.showObject(label, *project.mainPage);
    // The row before the label's last one is made current. The Flash sheet has to be shorter than
    // that, so that the row no longer exists and the grid falls back to its last row.
    project.grid.setCurrentCell(project.grid.rowCount() - 2, 0);
    project.grid.showObject(flash, *project.mainPage);
    EXPECT_EQ(project.grid.currentRow(), project.grid.rowCount() - 1);
}

TEST(ValueTexts, ShowPicturesTextsAndIconsAsTheirKind)
{
    EXPECT_EQ(pictureText(TPicture()), "[None]");
    // The spelling is checked letter for letter, as it is the text the sheet shows for a page
    // without an icon.
    EXPECT_EQ(pageIconText(TPicture()), "[Defaut]");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_EQ(pictureText(TPicture::fromImage(image)), "[TPNGObject]");
    // White space alone counts as no text. In a list one line with a visible character is enough,
    // as " x " shows below.
    EXPECT_EQ(textContentText(QStringLiteral(" \r\n\t ")), "[None]");
    EXPECT_EQ(textContentText(QStringList{"", " x "}), "[Text]");
    EXPECT_EQ(richTextContentText(QStringLiteral("\n ")), "[None]");
    EXPECT_EQ(richTextContentText(QStringLiteral("a")), "[RichText]");
}

TEST(ObjectSheet, AnObjectOfNoKindHasAnEmptySheet)
{
    TGridProject project;
    // Lives on the stack with the page's window as its parent. Being declared after the project,
    // it is destroyed first and leaves its parent, which would otherwise try to delete it.
    QWidget plain(project.mainPage->Window);
    project.grid.showObject(plain, *project.mainPage);
    EXPECT_EQ(project.grid.rowCount(), 0);
}

} // namespace
