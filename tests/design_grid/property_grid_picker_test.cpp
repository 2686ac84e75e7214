/*
 * Checks what the property grid stores when a row's edit button opens a dialog: files, folders,
 * colours and fonts. Each test shows an object, queues answers for the dialogs and message boxes
 * that are due, and presses a row by its label. The queued functions act on the real dialog object
 * and return its result code, so no user is needed. The tests then compare the object's field, the
 * text in the grid, the files on disk and the undo stack, which should agree with each other.
 * Answers have to be queued before the press, in the order the dialogs open.
 */
#include "design_support/property_grid_fixture.h"

#include "controls/my_bevel.h"
#include "controls/my_label.h"
#include "design_editors/color_form.h"
#include "design_editors/copy_file_form.h"
#include "design_grid/value_pickers.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Parent folders are made first because QFile::open does not create them. The ASSERT returns from
// this helper only, so a test goes on after a failed open, though it is marked as failed. The file
// is closed when it goes out of scope.
void makeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives empty bytes, just as an empty file does, so comparing with
// real content also shows that the file exists.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file dialog picks `path`; the filters it offered are kept.
TRecordingDialogService::Answer pickFile(const QString& path, QStringList* offered = nullptr)
{
    // The path is copied into the answer, but `offered` is a bare pointer: the list has to outlive
    // the press that runs the answer.
    return [path, offered](QDialog& dialog) {
        // Casting to a reference throws std::bad_cast when another kind of dialog opens, so a
        // wrong order of dialogs fails the test.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        if (offered)
            *offered = files.nameFilters();
        files.selectFile(path);
        return int(QDialog::Accepted);
    };
}

TRecordingDialogService::Answer chooseFolder(const QString& folder)
{
    return [folder](QDialog& dialog) {
        dynamic_cast<TCopyFileForm&>(dialog).selectFolder(folder);
        return int(QDialog::Accepted);
    };
}

TRecordingDialogService::Answer cancel()
{
    return [](QDialog&) { return int(QDialog::Rejected); };
}

// Adds a source file outside the base folder to the grid fixture. It lies in a temporary folder of
// its own, so its path cannot start with that of m_base.
class GridPickers : public TGridPickerTest {
protected:
    GridPickers()
    {
        m_outside = m_elsewhere.filePath("a.cur");
        makeFile(m_outside, "cursor bytes");
    }

    QString inBase(const QString& name) const { return m_base.filePath(name); }

    QTemporaryDir m_elsewhere;
    QString m_outside;
    TRecordingDialogService m_dialogs;
    TRecordingMessageService m_messages;
};

TEST_F(GridPickers, AFileInsideTheBaseFolderIsStoredRelative)
{
    QWidget& label = show(kindLabel);
    makeFile(inBase("sounds/a.cur"), "x");
    m_dialogs.answers.push_back(pickFile(inBase("sounds/a.cur")));
    press("Cursor");
    // The base folder is cut off, the rest keeps its leading separator, and slashes become
    // backslashes: <base>/sounds/a.cur is stored as \sounds\a.cur.
    EXPECT_EQ(static_cast<TMyLabel&>(label).CursorFile, "\\sounds\\a.cur");
    EXPECT_EQ(value("Cursor"), "\\sounds\\a.cur");
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_project.document.undoStack().count(), 1);
}

TEST_F(GridPickers, AFileFromOutsideIsCopiedWhereTheAuthorSays)
{
    QWidget& label = show(kindLabel);
    QDir().mkpath(inBase("cursors"));
    QStringList offered;
    // The file dialog takes the first answer and the folder form the second. The question between
    // them is answered from the separate queue of messages.
    m_dialogs.answers = {pickFile(m_outside, &offered), chooseFolder(inBase("cursors"))};
    m_messages.answers = {TMessageAnswer::Ok};
    press("Cursor");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "File not In CdRom Directory, copy it?");
    EXPECT_EQ(m_messages.shown[0].caption, "Information");
    EXPECT_EQ(m_messages.shown[0].buttons, TMessageButtons::OkCancel);
    EXPECT_EQ(bytesOf(inBase("cursors/a.cur")), "cursor bytes");
    // The stored path is that of the copy, not of the file picked.
    EXPECT_EQ(static_cast<TMyLabel&>(label).CursorFile, "\\cursors\\a.cur");
    EXPECT_EQ(offered.size(), 4);
    EXPECT_EQ(offered.value(0), "All files (*.ico *.cur *.ani)");
}

TEST_F(GridPickers, CancellingAnyStepOfTheCopyChangesNothing)
{
    QWidget& label = show(kindLabel);
    QDir().mkpath(inBase("cursors"));
    // Covers the field, the grid's text, the disk and the undo stack, since a cancelled step must
    // leave no trace in any of them.
    const auto unchanged = [&] {
        EXPECT_EQ(static_cast<TMyLabel&>(label).CursorFile, "");
        EXPECT_EQ(value("Cursor"), "");
        EXPECT_FALSE(QFileInfo::exists(inBase("cursors/a.cur")));
        EXPECT_EQ(m_project.document.undoStack().count(), 0);
    };
    // The answers are set anew for each round, while `shown` and `titles` keep growing. The
    // dialogs counted are 1 after this round, 1 + 1 = 2 after the next, and 2 + 2 = 4 after the
    // last, which also opens the folder form.
    m_dialogs.answers = {cancel()};
    press("Cursor");
    EXPECT_TRUE(m_messages.shown.empty());
    unchanged();

    m_dialogs.answers = {pickFile(m_outside)};
    m_messages.answers = {TMessageAnswer::Cancel};
    press("Cursor");
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_dialogs.titles.size(), 2); // no Select Folder
    unchanged();

    m_dialogs.answers = {pickFile(m_outside), cancel()};
    m_messages.answers = {TMessageAnswer::Ok};
    press("Cursor");
    EXPECT_EQ(m_dialogs.titles.size(), 4);
    unchanged();
}

TEST_F(GridPickers, AFileOfTheSameNameIsReplacedOnlyWhenTheAuthorAgrees)
{
    QWidget& label = show(kindLabel);
    makeFile(inBase("cursors/a.cur"), "older");
    m_dialogs.answers = {pickFile(m_outside), chooseFolder(inBase("cursors"))};
    // Ok agrees to the copy, then No refuses to replace the file found there. The refusal keeps
    // the older bytes and also leaves the label without a file.
    m_messages.answers = {TMessageAnswer::Ok, TMessageAnswer::No};
    press("Cursor");
    EXPECT_EQ(bytesOf(inBase("cursors/a.cur")), "older");
    EXPECT_EQ(static_cast<TMyLabel&>(label).CursorFile, "");

    m_dialogs.answers = {pickFile(m_outside), chooseFolder(inBase("cursors"))};
    m_messages.answers = {TMessageAnswer::Ok, TMessageAnswer::Yes};
    press("Cursor");
    EXPECT_EQ(bytesOf(inBase("cursors/a.cur")), "cursor bytes");
    EXPECT_EQ(static_cast<TMyLabel&>(label).CursorFile, "\\cursors\\a.cur");
}

TEST_F(GridPickers, TheBrowsersFileRowOffersWebFilesAndAnActionFileRowAllFiles)
{
    show(kindBrowser);
    // The style comes first because it decides which content row the sheet has; only then is there
    // a File row to press.
    m_project.grid.editRow("Browser Style", "File");
    makeFile(inBase("web/index.html"), "<html/>");
    QStringList offered;
    m_dialogs.answers = {pickFile(inBase("web/index.html"), &offered)};
    press("File");
    EXPECT_EQ(offered, QStringList({"All files (*.*)", "Web Html files (*.html)",
                                    "Web Htm files (*.Htm)", "Flash files (*.swf)"}));
    EXPECT_EQ(value("File"), "\\web\\index.html");

    show(kindLabel);
    m_project.grid.editRow("Click Action", "Open File");
    // The second dialog overwrites `offered`, so the count below belongs to the action row alone.
    m_dialogs.answers = {pickFile(inBase("web/index.html"), &offered)};
    press("File");
    EXPECT_EQ(offered.size(), 1); // Qt's own "all files"
    EXPECT_EQ(value("File"), "\\web\\index.html");
}

TEST_F(GridPickers, TheBaseFolderItselfIsStoredAsABackslash)
{
    show(kindSlideShow);
    QDir().mkpath(inBase("photos"));
    // Nothing is left of the path once the base folder is cut off, so just the leading backslash
    // remains. An empty text would read as no folder chosen.
    m_dialogs.answers = {chooseFolder(m_base.path())};
    press("Pictures Folder");
    EXPECT_EQ(value("Pictures Folder"), "\\");
    m_dialogs.answers = {chooseFolder(inBase("photos"))};
    press("Pictures Folder");
    EXPECT_EQ(value("Pictures Folder"), "\\photos");
}

TEST_F(GridPickers, ABevelsFillColourLeavesItsGradientColourAlone)
{
    QWidget& object = show(kindBevel);
    auto& bevel = static_cast<TMyBevel&>(object);
    // Taken before the first press, so that both the accepted fill colour and the cancelled
    // gradient colour are compared with the untouched value.
    const TColor gradient = bevel.EndColor;
    m_dialogs.answers = {[](QDialog& dialog) {
        dynamic_cast<TColorForm&>(dialog).showColour(clRed);
        return int(QDialog::Accepted);
    }};
    press("FillColor");
    EXPECT_EQ(bevel.StartColor, clRed);
    EXPECT_EQ(bevel.EndColor, gradient);
    EXPECT_EQ(value("FillColor"), "clRed");

    m_dialogs.answers = {cancel()};
    press("GradualColor");
    EXPECT_EQ(bevel.EndColor, gradient);
}

TEST_F(GridPickers, AFontGoesToTheControlAndItsNormalState)
{
    QWidget& object = show(kindLabel);
    auto& label = static_cast<TMyLabel&>(object);
    const TFont before = label.FontOut;
    QFont shown; // what the dialog shows once the family is chosen
    m_dialogs.answers = {[&](QDialog& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        const QStringList families = QFontDatabase::families();
        // Looks for a family other than the present one, so that the name really changes. On a
        // machine without another family the old name is used again.
        const auto other = std::find_if(families.begin(), families.end(),
                                        [&](const QString& f) { return f != before.Name; });
        fonts.setCurrentFont(QFont(other == families.end() ? before.Name : *other, 15));
        // Read back from the dialog, because Qt may settle on another family or size than the one
        // asked for; the checks below compare with this font.
        shown = fonts.currentFont();
        return int(QDialog::Accepted);
    }};
    press("Font");
    EXPECT_EQ(label.FontOut.Name, shown.family());
    EXPECT_EQ(label.Font.Name, shown.family());
    EXPECT_EQ(label.FontOut.Size(), shown.pointSize());
    EXPECT_EQ(label.FontOut.Color, before.Color); // the colour was left as it was
    EXPECT_EQ(value("Font"), shown.family());
    EXPECT_EQ(label.font().family(), shown.family()) << "the label on the page shows the font";
    // Height holds the pixel size with a minus sign, so a Height of -20 has to give a pixelSize of
    // 20.
    EXPECT_EQ(label.font().pixelSize(), -label.Font.Height);
    // Both font fields and the widget's own font change in a single undo step, so one undo brings
    // all of them back.
    EXPECT_EQ(m_project.document.undoStack().count(), 1);
    m_project.document.undoStack().undo();
    EXPECT_EQ(label.FontOut, before);
    EXPECT_EQ(label.font().family(), before.toQFont().family());
}

} // namespace
