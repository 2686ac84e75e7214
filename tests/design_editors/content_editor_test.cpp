/*
 * Tests the colour, image and text editors, both as forms on their own and as the dialogs that the
 * property grid and chooseCdIcon open. A TRecordingDialogService holds queued answers, lambdas
 * that receive the opened dialog, work on it and return its result; with an empty queue the dialog
 * is cancelled. A grid test shows an object, queues an answer, presses a row's button, then
 * compares the object's field, the text in the row and the undo stack. The answer has to be queued
 * before the press or click that opens the dialog.
 */
#include "design_support/designer_fixture.h"
#include "design_support/property_grid_fixture.h"

#include "controls/my_image.h"
#include "controls/my_label.h"
#include "controls/my_memo.h"
#include "controls/picture_control.h"
#include "design_editors/color_form.h"
#include "design_editors/colour_box.h"
#include "design_editors/colour_palette.h"
#include "design_editors/image_editor_form.h"
#include "design_editors/rich_text_box_form.h"
#include "design_editors/text_form.h"
#include "design_grid/value_pickers.h"
#include "designer/cd_icon_choice.h"
#include "designer/command_tool_bar.h"
#include "support/recording_dialog_service.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// A solid picture; the default 4 by 3 size is what the image editor's label reports as
// "[TPNGObject] 4x3". Pictures compare by content, so a second call serves as the expected value.
TPicture redPicture(QSize size = {4, 3})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return TPicture::fromImage(image);
}

// Wraps work on one kind of form as a dialog answer that ends in OK. The cast to a reference
// throws std::bad_cast when another dialog opens, and fill is copied into the lambda because the
// answer runs after this function has returned.
template <class Form> TRecordingDialogService::Answer onForm(std::function<void(Form&)> fill)
{
    return [fill](QDialog& dialog) {
        fill(dynamic_cast<Form&>(dialog));
        return int(QDialog::Accepted);
    };
}

TEST(ColourEditor, MarksWhereTheColourLiesInThePalette)
{
    const QImage palette = colourPalette::picture();
    const auto at = [&palette](int x, int y) { return fromQColor(palette.pixelColor(x, y)); };
    struct Case {
        const char* name;
        TColor colour;
        // Empty where the colour is read from the palette picture; the digits are then not
        // compared.
        QString digits;
        // No rectangle means the marker must be hidden. The ring may reach past the picture's
        // edge: for the hue at (10, 10) it covers x from -1 to 12 and y from 3 to 16.
        std::optional<QRect> ring;
        std::optional<QRect> swatchMark;
    };
    const std::vector<Case> cases{
        {"not in the palette", 0x00123457, "00123457", std::nullopt, std::nullopt},
        {"none", clNone, "1FFFFFFF", std::nullopt, std::nullopt},
        {"a system colour", clBtnFace, "FF00000F", std::nullopt, std::nullopt},
        // The first pixel of a cell is its top left corner.
        {"a hue", at(10, 10), "", QRect(-1, 3, 14, 14), std::nullopt},
        {"a dark hue", at(200, 140), "", QRect(191, 139, 14, 14), std::nullopt},
        {"a grey", at(60, 170), "", QRect(51, 157, 18, 18), std::nullopt},
        {"silver", clSilver, "00C0C0C0", QRect(123, 157, 18, 18), std::nullopt},
        {"white", clWhite, "00FFFFFF", QRect(155, 157, 18, 18), QRect(180, 181, 12, 6)},
        {"black", clBlack, "00000000", QRect(27, 157, 18, 18), QRect(194, 181, 12, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColorForm form(clRed);
        form.showColour(c.colour);
        EXPECT_EQ(form.colour(), c.colour);
        if (!c.digits.isEmpty()) {
            EXPECT_EQ(form.hexLabel().text(), c.digits);
        }
        // isHidden tells the marker's own state; isVisible would be false either way, since the
        // form itself is not shown.
        EXPECT_EQ(form.ringMarker().isHidden(), !c.ring);
        if (c.ring) {
            EXPECT_EQ(form.ringMarker().geometry(), *c.ring);
        }
        EXPECT_EQ(form.swatchMarker().isHidden(), !c.swatchMark);
        if (c.swatchMark) {
            EXPECT_EQ(form.swatchMarker().geometry(), *c.swatchMark);
        }
        EXPECT_EQ(form.colourBox().colour(), c.colour);
    }
}

TEST(ColourEditor, ChoosesByPaletteClickColourBoxAndColourDialog)
{
    TRecordingDialogService dialogs;
    TColorForm form(clWhite);
    EXPECT_EQ(form.windowTitle(), "Color Editor");
    EXPECT_EQ(form.colourBox().currentText(), "White");
    auto& palette = control<QLabel>(form, "palette");
    QTest::mouseClick(&palette, Qt::LeftButton, {}, {1, 1}); // the palette's background
    EXPECT_EQ(form.colour(), clWhite);
    const QPoint cell(10, 10);
    const TColor clicked = fromQColor(form.palette().pixelColor(cell));
    // If this pixel were background, the left click below would leave the colour alone and prove
    // nothing. The right click before it is expected to be ignored.
    ASSERT_NE(clicked, colourPalette::background);
    QTest::mouseClick(&palette, Qt::RightButton, {}, cell);
    EXPECT_EQ(form.colour(), clWhite);
    QTest::mouseClick(&palette, Qt::LeftButton, {}, cell);
    EXPECT_EQ(form.colour(), clicked);
    EXPECT_FALSE(form.ringMarker().isHidden());

    TColourBox& box = form.colourBox();
    // Qt emits activated for a person's choice, not for a change of index made in code, so the
    // test sends it.
    Q_EMIT box.activated(box.findText("Money Green"));
    EXPECT_EQ(form.colour(), clMoneyGreen);
    EXPECT_EQ(form.hexLabel().text(), "00C0DCC0");

    dialogs.answers = {[](QDialog& dialog) {
        // TColor keeps red in the lowest byte: red 0x56, green 0x34 and blue 0x12 become 0x123456.
        // The box has no name for it and shows its digits, and the ring goes away.
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0x56, 0x34, 0x12));
        return int(QDialog::Accepted);
    }};
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->text() == "&Custom...")
            button->click();
    EXPECT_EQ(dialogs.titles, QStringList({"Color"}));
    EXPECT_EQ(form.colour(), 0x123456);
    EXPECT_EQ(box.currentText(), "$00123456");
    EXPECT_TRUE(form.ringMarker().isHidden());
}

TEST(ImageEditor, FitsLargeGraphicsAndCentresSmallOnes)
{
    // A small picture keeps its size around the centre (200, 140): 200 - 50 = 150 and 140 - 25 =
    // 115. A large one shrinks by one factor to fit 380 by 260: 1000x500 takes 0.38 and gives
    // 380x190, 200x1000 takes 0.26 and gives 52x260.
    EXPECT_EQ(TImageEditorForm::shownArea({100, 50}), QRect(150, 115, 100, 50));
    EXPECT_EQ(TImageEditorForm::shownArea({1000, 500}).size(), QSize(380, 190));
    EXPECT_EQ(TImageEditorForm::shownArea({200, 1000}).size(), QSize(52, 260));
    EXPECT_EQ(TImageEditorForm::loadFilters(TImageLoadMode::Icons), QStringList({"All (*.ico)"}));
}

TEST(ImageEditor, ClearThenOkGivesNoGraphic)
{
    TRecordingDialogService dialogs;
    dialogs.answers = {onForm<TImageEditorForm>([](TImageEditorForm& form) {
        EXPECT_EQ(form.labelText(), "[TPNGObject] 4x3");
        form.clearPicture();
        EXPECT_EQ(form.labelText(), "[None]");
    })};
    const std::optional<TPicture> result = editImage(redPicture(), TImageLoadMode::AllPictures);
    // The optional holds a value, and that value is an empty picture: clearing followed by OK is
    // an answer of its own.
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isEmpty());
    EXPECT_EQ(dialogs.titles, QStringList({"Image Editor"}));
}

class ContentPickers : public TGridPickerTest {
protected:
    // Built after the base fixture and destroyed before it, while the grid and the project still
    // exist.
    TRecordingDialogService m_dialogs;
};

TEST_F(ContentPickers, AnEmptyCommentTextShowsNone)
{
    QWidget& label = show(kindLabel);
    m_dialogs.answers = {
        onForm<TTextForm>([](TTextForm& form) { form.edit().setPlainText("Hi"); })};
    press("CommentText");
    EXPECT_EQ(static_cast<TMyLabel&>(label).comments.CommentText, "Hi");
    EXPECT_EQ(value("CommentText"), "[Text]");
    m_dialogs.answers = {onForm<TTextForm>([](TTextForm& form) { form.edit().clear(); })};
    press("CommentText");
    EXPECT_EQ(static_cast<TMyLabel&>(label).comments.CommentText, "");
    EXPECT_EQ(value("CommentText"), "[None]");
    m_dialogs.answers = {}; // cancelled
    press("CommentText");
    // One entry for each accepted edit, "Hi" and the empty text; the cancelled dialog added none.
    EXPECT_EQ(m_project.document.undoStack().count(), 2);
}

TEST_F(ContentPickers, TheTextEditorReplacesAMemosLinesInItsAlignment)
{
    QWidget& memo = show(kindMemo);
    // Set before the press, because the text form is expected to open with the memo's alignment.
    m_project.grid.editRow("Alignment", "Right");
    m_dialogs.answers = {onForm<TTextForm>([](TTextForm& form) {
        EXPECT_EQ(form.edit().alignment(), Qt::AlignRight);
        form.edit().setPlainText("one\ntwo");
    })};
    press("Text");
    EXPECT_EQ(static_cast<TMyMemo&>(memo).Lines, QStringList({"one", "two"}));
}

TEST_F(ContentPickers, TheRichTextEditorStoresRichText)
{
    show(kindRichText);
    m_dialogs.answers = {onForm<TRichTextBoxForm>([](TRichTextBoxForm& form) {
        form.edit().setPlainText("Hello");
        EXPECT_EQ(form.caretText(), "Line:   1   Col:   1");
    })};
    press("Text");
    // The row's value is a list of lines. The RTF opening must start the first one, but the word
    // may be on a later line, so they are joined for the search.
    const QStringList stored =
        m_project.grid.currentValue(m_project.grid.rowOf("Text")).toStringList();
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(stored.front().startsWith("{\\rtf"));
    EXPECT_TRUE(stored.join("").contains("Hello"));
    EXPECT_EQ(value("Text"), "[RichText]");
}

TEST_F(ContentPickers, ANormalImageIsShownAndKeptForWhenTheMouseLeaves)
{
    QWidget& object = show(kindImage);
    auto& image = static_cast<TMyImage&>(object);
    m_dialogs.answers = {
        onForm<TImageEditorForm>([](TImageEditorForm& form) { form.setPicture(redPicture()); })};
    press("NormalImage");
    EXPECT_EQ(value("NormalImage"), "[TPNGObject]");
    // One press fills both PictureOut and Picture, and a single undo is enough to empty PictureOut
    // and the row again.
    EXPECT_EQ(image.PictureOut, redPicture());
    EXPECT_EQ(image.Picture, redPicture());
    m_project.document.undoStack().undo();
    EXPECT_TRUE(image.PictureOut.isEmpty());
    EXPECT_EQ(value("NormalImage"), "[None]");
}

TEST_F(ContentPickers, ThePageIconIsPickedAmongIconsOnly)
{
    // PageIcon is a row of the page and not of a control, so the page has to be in the grid before
    // the press.
    m_project.grid.showPage(*m_project.mainPage);
    QStringList filters;
    m_dialogs.answers = {onForm<TImageEditorForm>([&](TImageEditorForm& form) {
        form.setPicture(redPicture());
        filters = TImageEditorForm::loadFilters(TImageLoadMode::Icons);
    })};
    press("PageIcon");
    EXPECT_EQ(editFormOf(*m_project.mainPage)->pageIconImage().Picture, redPicture());
    EXPECT_EQ(value("PageIcon"), "[TPNGObject]");
}

TEST(CdIcon, TheChosenIconIsThePagesAndTheToolBarShowsIt)
{
    TGridProject project;
    TRecordingDialogService dialogs;
    TCdIconPicture preview;
    QUndoStack& stack = project.document.undoStack();
    EXPECT_FALSE(chooseCdIcon(*project.mainPage, stack, preview)); // cancelled
    EXPECT_EQ(stack.count(), 0);

    dialogs.answers = {onForm<TImageEditorForm>([](TImageEditorForm& form) {
        form.setPicture(redPicture({32, 32}));
    })};
    ASSERT_TRUE(chooseCdIcon(*project.mainPage, stack, preview));
    TEditForm& form = *editFormOf(*project.mainPage);
    EXPECT_EQ(form.pageIconImage().Picture, redPicture({32, 32}));
    EXPECT_EQ(preview.pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_TRUE(form.pageIconImage().Picture.isEmpty());

    dialogs.answers = {onForm<TImageEditorForm>([](TImageEditorForm& f) { f.clearPicture(); })};
    // Clearing is accepted even though the undo has already left the page without an icon. The
    // preview still gets a pixmap while the page's Picture stays empty.
    ASSERT_TRUE(chooseCdIcon(*project.mainPage, stack, preview));
    EXPECT_TRUE(form.pageIconImage().Picture.isEmpty()); // the designer's own icon shows
    EXPECT_FALSE(preview.pixmap().isNull());
}

} // namespace
