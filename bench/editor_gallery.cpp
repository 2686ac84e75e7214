// Writes a picture of each content editor into a folder, for a person to
// look at: the colour editor on a few colours, the rich text editor on a
// formatted text with the caret in an indented paragraph, the text editor
// and the image editor.
//
//   editor-gallery FOLDER
#include "design_editors/color_form.h"
#include "design_editors/image_editor_form.h"
#include "design_editors/rich_text_box_form.h"
#include "design_editors/text_form.h"

#include <QApplication>
#include <QDir>
#include <QTextBlock>
#include <QTextEdit>

#include <cstdio>

namespace {

// Neighbouring literals without a comma join into one list entry. The caret moves in main count
// paragraphs and words of this text, so a change here can shift them: Welcome is paragraph 0, the
// one with the red word 1, the hanging one 2. RTF indents are in twips, 1440 to the inch: \li720
// with \fi-360 starts the first line at 360, a quarter inch, and the wrapped lines at half an
// inch.
const QStringList formattedText{
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Times New Roman;}}",
    "{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}",
    "\\pard\\qc\\plain\\f0\\fs32\\b Welcome\\par",
    "\\pard\\plain\\f1\\fs20 A plain paragraph with a {\\cf1 red} word and a {\\cf2\\i blue} "
    "one.\\par",
    "\\pard\\li720\\fi-360\\ri1440\\plain\\f0\\fs20 A paragraph with a hanging first line "
    "and a right indent, long enough to wrap onto a second line in the editor.\\par",
    "{\\pntext \\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}\\pard\\li720\\fi-360"
    "\\plain\\f0\\fs20 A bullet\\par",
    "\\pard\\qr\\plain\\f0\\fs20 Set right\\par}"};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor-gallery FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    // Shows the dialog just long enough to grab it. A picture that can't be written raises the
    // count behind the exit code, and the run goes on.
    const auto save = [&](QWidget& dialog, const QString& name) {
        dialog.show();
        if (!dialog.grab().save(folder.filePath(name + u".png")))
            ++failures;
        dialog.hide();
    };

    const std::pair<TColor, const char*> colours[] = {
        {clRed, "red"}, {clWhite, "white"}, {0x808080, "grey"}, {0x123457, "unlisted"}};
    // A new form for each colour, started on blue and then switched, so the picture shows what
    // showColour does rather than the constructor's colour. The second member ends the file name,
    // as in colour_editor_red.png.
    for (const auto& [colour, name] : colours) {
        TColorForm form(clBlue);
        form.showColour(colour);
        save(form, QStringLiteral("colour_editor_") + QLatin1String(name));
    }

    TRichTextBoxForm rich(formattedText);
    // Blocks count from zero, so 2 is the hanging paragraph.
    QTextCursor caret(rich.edit().document()->findBlockByNumber(2));
    caret.movePosition(QTextCursor::NextWord);
    // A QTextCursor moves independently of the editor's own caret, so each move has to be handed
    // back with setTextCursor.
    rich.edit().setTextCursor(caret);
    save(rich, QStringLiteral("rich_text_editor"));
    caret = QTextCursor(rich.edit().document()->findBlockByNumber(1));
    // Five words on from "A" passes plain, paragraph, with and a, and stops before "red".
    caret.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, 5);
    // Qt takes a cursor's character format from the character before it, so the caret must stand
    // past the "r" to report red; at the word's start it would report the space.
    caret.movePosition(QTextCursor::NextCharacter);
    rich.edit().setTextCursor(caret);
    save(rich, QStringLiteral("rich_text_editor_red_word"));

    TTextForm text(QStringLiteral("First line\nSecond line"), 2);
    save(text, QStringLiteral("text_editor"));

    QImage picture(1000, 500, QImage::Format_RGB32);
    // A QImage made from a size has uninitialised pixels until it is filled.
    picture.fill(QColor(40, 120, 200));
    TImageEditorForm image(TPicture::fromImage(picture), TImageLoadMode::AllPictures);
    save(image, QStringLiteral("image_editor"));
    return failures == 0 ? 0 : 1;
}
