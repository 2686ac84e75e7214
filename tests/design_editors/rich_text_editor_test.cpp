/*
 * Tests the rich text editor and its ruler through the form's actions, boxes, key presses and
 * drops. Many checks follow one path: a form is built from stored lines, edited and asked for
 * storedLines, and a second form opened on those lines shows whether the change survived. The tool
 * bar and ruler follow the caret, so the caret is placed before they are read. Where a file dialog
 * or a question comes up, recording services give the queued answers, which have to be set before
 * the action that raises them.
 */
#include "design_support/designer_fixture.h"

#include "design_editors/colour_box.h"
#include "design_editors/rich_text_box_form.h"
#include "design_editors/rich_text_ruler.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QAction>
#include <QFileDialog>
#include <QFontComboBox>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>

#include <functional>

namespace {

QAction& action(QWidget& form, const QString& text)
{
    // Takes the first action with exactly this text. Throwing on a miss lets the function return a
    // reference, and the test fails with the wanted name in the message.
    for (QAction* found : form.findChildren<QAction*>())
        if (found->text() == text)
            return *found;
    throw std::runtime_error("no action " + text.toStdString());
}

// Rich text lines of a document with one paragraph per format word group.
QStringList storedParagraphs(const QStringList& paragraphs)
{
    // Builds one RTF group in a single stored line. \pard resets the paragraph format, so the
    // indents of one case do not carry over to the next. The paragraphs passed in begin with a
    // control word, so no space is needed after it.
    QString text = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}");
    for (const QString& paragraph : paragraphs)
        text += QStringLiteral("\\pard") + paragraph + QStringLiteral("\\par");
    return {text + u'}'};
}

void putCaretInParagraph(QTextEdit& edit, int paragraph)
{
    // Block numbers count from 0, and the cursor lands at the start of the paragraph. The edit's
    // own caret moves only with setTextCursor; a separate QTextCursor does not move it.
    QTextCursor cursor(edit.document()->findBlockByNumber(paragraph));
    edit.setTextCursor(cursor);
}

TEST(RichTextRuler, MarksTheIndentsOfTheCaretsParagraph)
{
    struct Case {
        const char* paragraph;
        // With no indent the markers lie 2 pixels from the left and 14 from the right. For
        // "hanging", 720 twips are 36 points or 48 pixels, so the left marker is at 50; the first
        // line is at 720 - 360 = 360 twips, 24 pixels, so 26; the right indent of 1440 twips is 96
        // pixels, so 110.
        int firstX;
        // For "rounded", the left indent of 300 twips is 15 points or 20 pixels, so 22. The first
        // line lies at 450 twips, 22.5 points, which goes up to 23; that is 30.67 pixels, taken as
        // 31, so 33.
        int leftX;
        int rightFromEnd; // the right marker's distance from the ruler's end
    };
    // Indents in twips; the ruler goes by whole points at 4/3 pixels each.
    const std::vector<Case> cases{
        {"\\li0\\fi0\\ri0 plain", 2, 2, 14},
        {"\\li720\\fi-360\\ri1440 hanging", 26, 50, 110},
        {"\\li300\\fi150\\ri0 rounded", 33, 22, 14},
        {"\\li0\\fi720\\ri300 first line", 50, 2, 34},
    };
    QStringList paragraphs;
    for (const Case& c : cases)
        paragraphs += QLatin1String(c.paragraph);
    TRichTextBoxForm form(storedParagraphs(paragraphs));
    const TRichTextRuler& ruler = form.ruler();
    // Counting down makes even the first step a real move for a caret that starts at the top. The
    // cast to int matters: an unsigned index would stay at or above 0 and the loop would not end.
    for (int i = static_cast<int>(cases.size()) - 1; i >= 0; --i) {
        const Case& c = cases[std::size_t(i)];
        putCaretInParagraph(form.edit(), i);
        EXPECT_EQ(ruler.firstIndentX(), c.firstX) << c.paragraph;
        EXPECT_EQ(ruler.leftIndentX(), c.leftX) << c.paragraph;
        EXPECT_EQ(ruler.width() - ruler.rightIndentX(), c.rightFromEnd) << c.paragraph;
    }
    // A list item's first line starts where its other lines do: the ruler
    // follows without the caret moving.
    putCaretInParagraph(form.edit(), 3);
    // Paragraph 3 had its first line at 50 and the other lines at 2; as a list item it has both at
    // 2.
    action(form, "Bullets").trigger();
    EXPECT_EQ(ruler.firstIndentX(), 2);
    EXPECT_EQ(ruler.leftIndentX(), 2);
}

// The text "Hello world", its first word selected.
struct FormattingCase {
    const char* name;
    std::function<void(TRichTextBoxForm&)> apply;
    // Checks the first word's format, the paragraph and the tool bar with
    // the caret in the first word.
    std::function<void(TRichTextBoxForm&, const QTextCursor&)> check;
};

void selectFirstWord(QTextEdit& edit)
{
    // A new cursor stands at 0, so keeping the anchor while moving to the word's end selects
    // "Hello", positions 0 to 5.
    QTextCursor cursor(edit.document());
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

void chooseColour(TRichTextBoxForm& form, const QString& name)
{
    auto& box = *form.findChild<TColourBox*>();
    // Qt sends activated for a choice made by a person, so a change of index in code would not
    // count as one.
    Q_EMIT box.activated(box.findText(name));
}

TEST(RichTextEditor, FormattingFromTheToolBarSurvivesTheStoredLinesAndShowsAtTheCaret)
{
    // A family of its own, not a name for another one.
    QFontComboBox families;
    QString family;
    // QFontInfo names the font really used. The search runs from the list's end and stops at the
    // first family that keeps its own name; if none does, the assertion below ends the test.
    for (int i = families.count() - 1; i >= 0 && family.isEmpty(); --i)
        if (QFontInfo(QFont(families.itemText(i))).family() == families.itemText(i))
            family = families.itemText(i);
    ASSERT_FALSE(family.isEmpty());
    const std::vector<FormattingCase> cases{
        {"bold", [](TRichTextBoxForm& form) { action(form, "Bold").trigger(); },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
             EXPECT_TRUE(action(form, "Bold").isChecked());
             EXPECT_FALSE(action(form, "Italic").isChecked());
         }},
        {"italic and underlined",
         [](TRichTextBoxForm& form) {
             action(form, "Italic").trigger();
             action(form, "Underline").trigger();
         },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_TRUE(at.charFormat().fontItalic());
             EXPECT_TRUE(at.charFormat().fontUnderline());
             EXPECT_TRUE(action(form, "Italic").isChecked());
             EXPECT_TRUE(action(form, "Underline").isChecked());
             EXPECT_FALSE(action(form, "Bold").isChecked());
         }},
        {"red", [](TRichTextBoxForm& form) { chooseColour(form, "Red"); },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::red));
             EXPECT_EQ(form.findChild<TColourBox*>()->colour(), clRed);
         }},
        {"red taken back by the text colour",
         [](TRichTextBoxForm& form) {
             chooseColour(form, "Red");
             chooseColour(form, "Window Text");
         },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             // No brush means that the colour was removed from the format, not set to black, so
             // the text follows the window's text colour again.
             EXPECT_EQ(at.charFormat().foreground().style(), Qt::NoBrush);
             EXPECT_EQ(form.findChild<TColourBox*>()->currentText(), "Window Text");
         }},
        {"20 points", [](TRichTextBoxForm& form) { form.findChild<QSpinBox*>()->setValue(20); },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_EQ(at.charFormat().fontPointSize(), 20);
             EXPECT_EQ(form.findChild<QSpinBox*>()->value(), 20);
         }},
        {"another font",
         [family](TRichTextBoxForm& form) {
             auto& fonts = *form.findChild<QFontComboBox*>();
             fonts.setCurrentIndex(fonts.findText(family));
         },
         [family](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), family);
             EXPECT_EQ(form.findChild<QFontComboBox*>()->currentText(), family);
         }},
        {"centred", [](TRichTextBoxForm& form) { action(form, "Center").trigger(); },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_EQ(at.blockFormat().alignment(), Qt::AlignHCenter);
             EXPECT_TRUE(action(form, "Center").isChecked());
             EXPECT_FALSE(action(form, "Align Left").isChecked());
         }},
        {"right", [](TRichTextBoxForm& form) { action(form, "Align Right").trigger(); },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             EXPECT_EQ(at.blockFormat().alignment(), Qt::AlignRight);
             EXPECT_TRUE(action(form, "Align Right").isChecked());
         }},
        {"bullets", [](TRichTextBoxForm& form) { action(form, "Bullets").trigger(); },
         [](TRichTextBoxForm& form, const QTextCursor& at) {
             ASSERT_NE(at.currentList(), nullptr);
             EXPECT_EQ(at.currentList()->format().style(), QTextListFormat::ListDisc);
             EXPECT_TRUE(action(form, "Bullets").isChecked());
         }},
    };
    for (const FormattingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRichTextBoxForm editing(QStringList{"Hello world"});
        selectFirstWord(editing.edit());
        c.apply(editing);
        // What the editor writes is what the object keeps; opened again,
        // the editor shows the same.
        TRichTextBoxForm reopened(editing.storedLines());
        ASSERT_EQ(reopened.edit().toPlainText(), "Hello world");
        QTextCursor inFirstWord(reopened.edit().document());
        // charFormat describes the character before the position: 2 reads the "e" of "Hello", and
        // 9 further down reads the "r" of "world".
        inFirstWord.setPosition(2);
        // The tool bar follows the edit's own caret, so the cursor has to be handed over before
        // the buttons are checked.
        reopened.edit().setTextCursor(inFirstWord);
        c.check(reopened, inFirstWord);
        // The rest of the text keeps the plain look.
        QTextCursor inSecondWord(reopened.edit().document());
        inSecondWord.setPosition(9);
        // Weight and colour belong to characters. Alignment and bullets apply to the whole
        // paragraph, so they are not tested on the second word.
        EXPECT_NE(inSecondWord.charFormat().fontWeight(), QFont::Bold);
        EXPECT_EQ(inSecondWord.charFormat().foreground().style(), Qt::NoBrush);
    }
}

TEST(RichTextEditor, WithoutASelectionFormattingGoesToWhatIsTypedNext)
{
    TRichTextBoxForm form(QStringList{"Plain"});
    QTextCursor end(form.edit().document());
    end.movePosition(QTextCursor::End);
    form.edit().setTextCursor(end);
    action(form, "Bold").trigger();
    chooseColour(form, "Blue");
    // With nothing selected, both choices wait at the caret for the next typing. The text becomes
    // "PlainBold", where position 3 reads the "a" of the old part and 8 the "l" of the new one.
    QTest::keyClicks(&form.edit(), "Bold");
    TRichTextBoxForm reopened(form.storedLines());
    QTextCursor at(reopened.edit().document());
    at.setPosition(3);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(8);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::blue));
}

TEST(RichTextEditor, StatusShowsTheCaretAndUnsavedChangesUntilClearOrSave)
{
    QTemporaryDir folder;
    TRecordingDialogService dialogs;
    TRichTextBoxForm form(QStringList{"one", "two"});
    EXPECT_EQ(form.modifiedText(), "");
    QTextCursor cursor(form.edit().document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    form.edit().setTextCursor(cursor);
    EXPECT_EQ(form.caretText(), "Line:   2   Col:   4");
    QTest::keyClicks(&form.edit(), "!");
    EXPECT_EQ(form.modifiedText(), "Modified");

    const QString path = folder.filePath("saved.rtf");
    dialogs.answers = {[&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.directory().absolutePath(), QCoreApplication::applicationDirPath());
        EXPECT_EQ(files.nameFilters(),
                  QStringList({"Rich Text Files (*.RTF)", "Text Files (*.TXT)"}));
        files.selectFile(path);
        return int(QDialog::Accepted);
    }};
    ASSERT_TRUE(form.saveAs());
    EXPECT_EQ(form.modifiedText(), "");
    // The file's lines are parted by CR LF; splitting there gives back the list of lines that the
    // form takes. Latin-1 maps each byte to one character, so no byte is lost in reading.
    TRichTextBoxForm reopened(QString::fromLatin1(fileBytes(path)).split("\r\n"));
    EXPECT_EQ(reopened.edit().toPlainText(), "one\ntwo!");

    QTest::keyClicks(&form.edit(), "?");
    action(form, "New").trigger();
    EXPECT_EQ(form.edit().toPlainText(), "");
    EXPECT_EQ(form.modifiedText(), "");
}

TEST(RichTextEditor, SaveAsReplacesAFileOnlyAfterYes)
{
    const std::vector<std::pair<TMessageAnswer, bool>> cases{
        {TMessageAnswer::Yes, true}, {TMessageAnswer::No, false}, {TMessageAnswer::Cancel, false}};
    for (const auto& [answer, replaced] : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath("old.txt");
        writeFile(path, "old");
        TRecordingDialogService dialogs;
        TRecordingMessageService messages;
        dialogs.answers = {[&](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        }};
        messages.answers = {answer};
        TRichTextBoxForm form(QStringList{"new"});
        EXPECT_EQ(form.saveAs(), replaced);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "OK to overwrite " + path);
        // Saving to a .txt name writes the bare text, so the bytes are exactly "new" with no RTF
        // around them.
        EXPECT_EQ(fileBytes(path), replaced ? "new" : "old");
    }
}

// Drags the data over the target and drops it there; whether the drop was
// taken.
bool drop(QWidget& target, const QMimeData& data)
{
    // Close to the top left corner, so that text dropped on the edit lands ahead of what is there.
    const QPoint point(10, 10);
    // The events come in the order of a real drag. sendEvent returns once the target has handled
    // the event, so the events can live on the stack.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &dropped);
    return enter.isAccepted() && dropped.isAccepted();
}

TEST(RichTextEditor, ADroppedFileOpensAfterAskingAboutUnsavedChanges)
{
    // Unsaved changes lead to a question: Cancel keeps the text, No gives it up, and Yes opens the
    // file only if the save went through. Cancelling the Save As dialog therefore keeps the text
    // as well.
    struct Case {
        const char* name;
        bool modified;
        std::optional<TMessageAnswer> answer; // none: no question
        bool saveChosen;                      // the Save As dialog picks a file
        bool opened;
        bool saved;
    };
    const std::vector<Case> cases{
        {"unmodified", false, std::nullopt, false, true, false},
        {"cancel", true, TMessageAnswer::Cancel, false, false, false},
        {"no", true, TMessageAnswer::No, false, true, false},
        {"yes, saved", true, TMessageAnswer::Yes, true, true, true},
        {"yes, but the save cancelled", true, TMessageAnswer::Yes, false, false, false},
    };
    // Both targets are tried because drag events over the text go to the edit's viewport and not
    // straight to the window around it.
    for (const bool onTheEdit : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (onTheEdit ? " on the edit" : " on the window"));
            QTemporaryDir folder;
            const QString dropped = folder.filePath("dropped.rtf");
            writeFile(dropped, "{\\rtf1\\ansi {\\b Dropped}\\par}");
            const QString saved = folder.filePath("kept.rtf");
            TRecordingDialogService dialogs;
            TRecordingMessageService messages;
            if (c.answer)
                messages.answers = {*c.answer};
            if (c.saveChosen)
                dialogs.answers = {[&](QDialog& dialog) {
                    dynamic_cast<QFileDialog&>(dialog).selectFile(saved);
                    return int(QDialog::Accepted);
                }};
            TRichTextBoxForm form(QStringList{"Mine"});
            if (c.modified)
                QTest::keyClicks(&form.edit(), "!");
            const QString before = form.edit().toPlainText();
            QMimeData file;
            file.setUrls({QUrl::fromLocalFile(dropped)});
            ASSERT_TRUE(
                drop(onTheEdit ? *form.edit().viewport() : static_cast<QWidget&>(form), file));
            // The drop may return before the file is opened, so the event loop runs until a
            // question was asked or the text has changed.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !messages.shown.empty() || form.edit().toPlainText() != before; }));
            ASSERT_EQ(messages.shown.size(), c.answer ? 1u : 0u);
            if (c.answer) {
                EXPECT_EQ(messages.shown[0].text, "Save changes to Untitled?");
                EXPECT_EQ(messages.shown[0].buttons, TMessageButtons::YesNoCancel);
            }
            EXPECT_EQ(form.edit().toPlainText(), c.opened ? "Dropped" : before);
            EXPECT_EQ(form.modifiedText(), c.opened ? "" : "Modified");
            EXPECT_EQ(QFile::exists(saved), c.saved);
            if (c.saved) {
                TRichTextBoxForm kept(QStringList{QString::fromLatin1(fileBytes(saved))});
                EXPECT_EQ(kept.edit().toPlainText(), before);
            }
        }
}

TEST(RichTextEditor, TheQuestionNamesTheFileLastOpened)
{
    QTemporaryDir folder;
    const QString first = folder.filePath("first.txt");
    writeFile(first, "first");
    const QString second = folder.filePath("second.txt");
    writeFile(second, "second");
    TRecordingDialogService dialogs;
    TRecordingMessageService messages;
    dialogs.answers = {[&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.nameFilters(),
                  QStringList({"All Text Files (*.RTF *.TXT)", "Rich Text Files (*.RTF)",
                               "Text Files (*.TXT)"}));
        files.selectFile(first);
        return int(QDialog::Accepted);
    }};
    TRichTextBoxForm form(QStringList{});
    action(form, "Open").trigger();
    ASSERT_EQ(form.edit().toPlainText(), "first");
    EXPECT_EQ(form.modifiedText(), "");
    QTest::keyClicks(&form.edit(), "!");
    messages.answers = {TMessageAnswer::No};
    // Called directly, without a drag. The question has to name the full path of the file opened
    // before, and No gives up the "!" typed into it.
    form.openDropped(second);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changes to " + first + "?");
    EXPECT_EQ(form.edit().toPlainText(), "second");
}

TEST(RichTextEditor, DroppedTextKeepsOnlyWhatTheStoredTextCanHold)
{
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        // Empty for the web page: the exact text left from its table is not compared there, and
        // the checks for frames and pictures apply instead.
        QString shown;
        bool boldAtStart;
    };
    const std::vector<Case> cases{
        {"plain text", [](QMimeData& data) { data.setText("XY"); }, "XYab", false},
        {"rich text",
         [](QMimeData& data) { data.setData("text/rtf", "{\\rtf1\\ansi {\\b Rich}}"); }, "Richab",
         true},
        {"a web page's table and picture",
         [](QMimeData& data) {
             data.setHtml("<b>Web</b><table border=1><tr><td>cell</td></tr></table>"
                          "<img src=\"x.png\" width=40 height=40>");
         },
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRichTextBoxForm form(QStringList{"ab"});
        form.resize(668, 468);
        QMimeData data;
        c.fill(data);
        ASSERT_TRUE(drop(*form.edit().viewport(), data));
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(form.edit().toPlainText(), c.shown);
        }
        EXPECT_EQ(form.modifiedText(), "Modified");
        // Qt keeps a table as a child frame of the root frame, and a picture appears in the plain
        // text as the object replacement character. Neither may remain in the document after the
        // drop.
        EXPECT_TRUE(form.edit().document()->rootFrame()->childFrames().isEmpty());
        EXPECT_FALSE(form.edit().toPlainText().contains(QChar::ObjectReplacementCharacter));
        QTextCursor start(form.edit().document());
        // Position 1 reads the first dropped character, since the drop goes ahead of "ab".
        start.setPosition(1);
        EXPECT_EQ(start.charFormat().fontWeight() == QFont::Bold, c.boldAtStart);
        // What the edit shows is what OK stores.
        TRichTextBoxForm stored(form.storedLines());
        EXPECT_EQ(stored.edit().toPlainText(), form.edit().toPlainText());
    }
}

TEST(RichTextEditor, KeyboardCommandsReachTheirCommands)
{
    TRecordingDialogService dialogs;
    TRichTextBoxForm form(QStringList{"text"});
    form.show();
    // Shortcuts work in the active window, so the form has to be on screen and active before the
    // keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.edit().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // No answer is queued, so the dialog is cancelled and "text" stays; the recorded title shows
    // that Ctrl+O reached Open.
    QTest::keyClick(&form.edit(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.titles, QStringList({"Open"}));
    QTest::keyClicks(&form.edit(), "!");
    // Takes back the "!" just typed, which leaves "text" for Ctrl+N to clear.
    QTest::keyClick(&form.edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.edit().toPlainText(), "text");
    QTest::keyClick(&form.edit(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.edit().toPlainText(), "");
}

} // namespace
