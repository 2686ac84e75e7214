/*
 * Edits a formatted text in a modal dialog and converts it between the document, a list of stored
 * lines and files. Text coming in is tested for being rich text by its content and is otherwise
 * taken as plain. The document's modified flag ties the parts together: filling or saving the
 * document resets it, the status bar shows it, and openDropped consults it before replacing the
 * text. m_fileName changes along with it, so that the question about unsaved changes names the
 * right file.
 */
#include "rich_text_box_form.h"

#include "content_file_dialog.h"
#include "rich_text_edit.h"
#include "rich_text_ruler.h"
#include "rich_text_tool_bar.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

const QString untitled = QStringLiteral("Untitled");

// Decides the format in saveAs: "notes.TXT" is written as plain text, and a name with any other
// ending, or none, as rich text.
bool isTextFile(const QString& path)
{
    return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

} // namespace

TRichTextBoxForm::TRichTextBoxForm(const QStringList& storedLines, QWidget* parent)
    : QDialog(parent)
    , m_edit(new TRichTextEdit)
    , m_ruler(new TRichTextRuler)
    , m_caret(new QLabel)
    , m_modified(new QLabel)
    , m_fileName(untitled)
{
    setWindowTitle(QStringLiteral("RichText Editor"));
    resize(668, 468);
    setAcceptDrops(true);
    // The text keeps 6 pixels from the left and right edge.
    m_edit->document()->setDocumentMargin(6);
    // Rich text is put back together with the line ends that storedLines strips. Plain lines are
    // joined with a bare line feed instead, each becoming a paragraph.
    const QString stored = storedLines.join(QStringLiteral("\r\n"));
    if (isRichText(stored))
        readRichText(stored, *m_edit->document());
    else
        m_edit->setPlainText(storedLines.join(u'\n'));
    // Filling the edit is not a change by the user. The signals are connected only further down,
    // so none of this reaches the status bar.
    m_edit->document()->setModified(false);

    auto* bar = new TRichTextToolBar(*m_edit);
    connect(bar, &TRichTextToolBar::newChosen, this, &TRichTextBoxForm::newDocument);
    connect(bar, &TRichTextToolBar::openChosen, this, &TRichTextBoxForm::openFile);
    connect(bar, &TRichTextToolBar::saveAsChosen, this, &TRichTextBoxForm::saveAs);
    // Opened once the drop is over, so that the drag's source is not kept
    // waiting on the question about unsaved changes.
    connect(m_edit, &TRichTextEdit::fileDropped, this, &TRichTextBoxForm::openDropped,
            Qt::QueuedConnection);
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &TRichTextBoxForm::showCaret);
    // The caret's paragraph may change without the caret moving (bullets).
    connect(m_edit->document(), &QTextDocument::contentsChanged, this,
            &TRichTextBoxForm::showCaret);
    connect(m_edit->document(), &QTextDocument::modificationChanged, this,
            &TRichTextBoxForm::showModified);

    auto* buttons = new QVBoxLayout;
    // Adds the button to the column and returns it for connecting, so the order of the calls below
    // is the order on screen.
    const auto button = [&](const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption));
        buttons->addWidget(b);
        return b;
    };
    connect(button("&OK"), &QPushButton::clicked, this, &QDialog::accept);
    connect(button("&Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("C&lear"), &QPushButton::clicked, this, &TRichTextBoxForm::newDocument);
    connect(button("Op&en..."), &QPushButton::clicked, this, &TRichTextBoxForm::openFile);
    connect(button("&Saver As..."), &QPushButton::clicked, this, &TRichTextBoxForm::saveAs);
    buttons->addStretch();

    auto* status = new QStatusBar;
    status->addWidget(m_caret);
    status->addWidget(m_modified);
    // An empty label that takes up the remaining width, keeping the other two at the left.
    status->addWidget(new QLabel, 1);
    auto* page = new QVBoxLayout;
    page->setSpacing(0);
    page->addWidget(m_ruler);
    page->addWidget(m_edit, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(page, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(bar);
    layout->addLayout(middle, 1);
    layout->addWidget(status);
    // The text was filled in before the signals were connected, so the first position has to be
    // shown by hand.
    showCaret();
}

QTextEdit& TRichTextBoxForm::edit() const
{
    return *m_edit;
}

// Gives rich text even if the form was opened with plain lines. Each byte becomes one character,
// and the stream is cut at its line feeds. Dropping empty lines loses no paragraphs, since rich
// text marks those with control words and ignores raw line ends.
QStringList TRichTextBoxForm::storedLines() const
{
    const QString stream = QString::fromLatin1(writeRichText(*m_edit->document()));
    return QString(stream).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
}

QString TRichTextBoxForm::caretText() const
{
    return m_caret->text();
}

QString TRichTextBoxForm::modifiedText() const
{
    return m_modified->text();
}

// The caret's line and column, and its paragraph's indents on the ruler.
void TRichTextBoxForm::showCaret()
{
    const QTextCursor cursor = m_edit->textCursor();
    // Both numbers count from 0 in the document and are padded to three places: block 4, position
    // 9 shows as "Line:   5   Col:  10". A line here is a whole paragraph, however many rows it
    // wraps to.
    m_caret->setText(QStringLiteral("Line: %1   Col: %2")
                         .arg(cursor.blockNumber() + 1, 3)
                         .arg(cursor.positionInBlock() + 1, 3));
    m_ruler->showIndents(paragraphIndents(cursor.block()));
}

// Read from the document rather than from its signal: clearing the edit
// reports a change of the flag that it then takes back unreported.
void TRichTextBoxForm::showModified()
{
    m_modified->setText(m_edit->document()->isModified() ? QStringLiteral("Modified") : QString());
}

void TRichTextBoxForm::newDocument()
{
    m_edit->clear();
    // Follows the clearing, which may itself touch the flag. showModified is then called directly
    // rather than left to the signal.
    m_edit->document()->setModified(false);
    m_fileName = untitled;
    showModified();
}

void TRichTextBoxForm::openFile()
{
    const QString path = pickContentFile(this, QFileDialog::AcceptOpen,
                                         {QStringLiteral("All Text Files (*.RTF *.TXT)"),
                                          QStringLiteral("Rich Text Files (*.RTF)"),
                                          QStringLiteral("Text Files (*.TXT)")},
                                         QCoreApplication::applicationDirPath());
    // An empty path means that nothing was picked, and the present text stays.
    if (!path.isEmpty())
        load(path);
}

void TRichTextBoxForm::load(const QString& path)
{
    QFile file(path);
    // Fails before anything is touched, so the old text, its modified flag and its file name all
    // remain.
    if (!file.open(QIODevice::ReadOnly)) {
        showInformation(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The content decides, not the file's ending. Plain text is read as UTF-8, the encoding in
    // which saveAs writes it.
    if (isRichText(bytes))
        readRichText(bytes, *m_edit->document());
    else
        m_edit->setPlainText(QString::fromUtf8(bytes));
    m_edit->document()->setModified(false);
    m_fileName = path;
    showCaret();
    showModified();
}

bool TRichTextBoxForm::saveAs()
{
    const QString path = pickContentFile(
        this, QFileDialog::AcceptSave,
        {QStringLiteral("Rich Text Files (*.RTF)"), QStringLiteral("Text Files (*.TXT)")},
        QCoreApplication::applicationDirPath());
    if (path.isEmpty())
        return false;
    // Only Yes goes on; No and Cancel both give up the save and return false.
    if (QFile::exists(path) &&
        messageService().show(QStringLiteral("OK to overwrite %1").arg(path),
                              QStringLiteral("Confirm"), TMessageIcon::Question,
                              TMessageButtons::YesNoCancel) != TMessageAnswer::Yes)
        return false;
    QFile file(path);
    // Built before the file is opened, because opening it for writing empties it. Plain text drops
    // the formatting.
    const QByteArray bytes =
        isTextFile(path) ? m_edit->toPlainText().toUtf8() : writeRichText(*m_edit->document());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
        showInformation(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
        return false;
    }
    // Reached only after the write went through. On the failing paths the document stays marked as
    // modified and keeps its former name.
    m_edit->document()->setModified(false);
    m_fileName = path;
    showModified();
    return true;
}

// No goes straight on to loading and gives up the changes. Yes always asks for a file name, even
// if the text came from a file, and goes on only if saveAs returns true.
void TRichTextBoxForm::openDropped(const QString& path)
{
    if (m_edit->document()->isModified()) {
        const TMessageAnswer answer = messageService().show(
            QStringLiteral("Save changes to %1?").arg(m_fileName), QStringLiteral("Confirm"),
            TMessageIcon::Question, TMessageButtons::YesNoCancel);
        // Changes that were to be kept and are not saved are not thrown away.
        if (answer == TMessageAnswer::Cancel || (answer == TMessageAnswer::Yes && !saveAs()))
            return;
    }
    load(path);
}

// Serves drags that reach the form itself; the edit reports its own drops through fileDropped.
// Content without a usable file is not accepted.
void TRichTextBoxForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TRichTextBoxForm::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The path is captured by value because the event is gone by the time this runs. Queued on the
    // form, the call is dropped if the form is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, path] { openDropped(path); }, Qt::QueuedConnection);
}

std::optional<QStringList> editRichText(const QStringList& storedLines, QWidget* parent)
{
    TRichTextBoxForm form(storedLines, parent);
    if (!execDialog(form))
        return std::nullopt;
    // Taken from the document while the form still exists. The lines can be passed to this
    // function again for the next edit.
    return form.storedLines();
}
