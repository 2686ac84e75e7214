/*
 * Runs a modal editor for one rich text and hands back its lines if it is accepted. Format changes
 * flow both ways: a tool bar control merges a single property into the text, and the text's
 * current format sets some of the controls again with their signals blocked. Opening and saving
 * files work on the same document and leave the dialog open; `storedLines` turns that document
 * into the result.
 */
#include "rich_text_editor.h"

#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Formatting goes to the selection, or to what is typed next.
void mergeFormat(QTextEdit& edit, const QTextCharFormat& format)
{
    QTextCursor cursor = edit.textCursor();
    // Merging changes just the properties set in `format`, so making a selection bold keeps its
    // different fonts and sizes.
    cursor.mergeCharFormat(format);
    edit.mergeCurrentCharFormat(format);
}

QAction* toggle(QToolBar& bar, const char* text)
{
    QAction* action = bar.addAction(QLatin1String(text));
    action->setCheckable(true);
    action->setToolTip(QLatin1String(text));
    return action;
}

} // namespace

TRichTextBoxForm::TRichTextBoxForm(const QStringList& storedLines, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QTextEdit)
    , m_caret(new QLabel)
    , m_modified(new QLabel)
{
    setWindowTitle(QStringLiteral("RichText Editor"));
    resize(668, 468);
    // The lines are joined into one text before it is tested, since the test and the reader work
    // on the whole of it. Plain lines "a" and "b" become two paragraphs.
    const QString stored = storedLines.join(QStringLiteral("\r\n"));
    if (isRichText(stored))
        readRichText(stored, *m_edit->document());
    else
        m_edit->setPlainText(storedLines.join(u'\n'));
    m_edit->document()->setModified(false);
    // The text keeps 6 pixels from the left and right edge.
    m_edit->document()->setDocumentMargin(6);

    auto* bar = new QToolBar;
    auto* fonts = new QFontComboBox;
    bar->addWidget(fonts);
    connect(fonts, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        mergeFormat(*m_edit, format);
    });
    auto* size = new QSpinBox;
    size->setRange(1, 400);
    // Set before the signal is connected, so the starting value does not format the text.
    size->setValue(10);
    bar->addWidget(size);
    connect(size, &QSpinBox::valueChanged, this, [this](int points) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        mergeFormat(*m_edit, format);
    });
    QAction* bold = toggle(*bar, "Bold");
    connect(bold, &QAction::toggled, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(*m_edit, format);
    });
    QAction* italic = toggle(*bar, "Italic");
    connect(italic, &QAction::toggled, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        mergeFormat(*m_edit, format);
    });
    QAction* underline = toggle(*bar, "Underline");
    connect(underline, &QAction::toggled, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        mergeFormat(*m_edit, format);
    });
    for (const auto& [text, alignment] :
         {std::pair{"Align Left", Qt::AlignLeft}, std::pair{"Center", Qt::AlignHCenter},
          std::pair{"Align Right", Qt::AlignRight}}) {
        QAction* align = bar->addAction(QLatin1String(text));
        // The init capture copies the value, which the action needs long after the loop has ended;
        // before C++20 a structured binding could not be captured by its name alone.
        connect(align, &QAction::triggered, this,
                [this, alignment = alignment] { m_edit->setAlignment(alignment); });
    }
    QAction* bullets = toggle(*bar, "Bullets");
    connect(bullets, &QAction::toggled, this, [this](bool on) {
        QTextCursor cursor = m_edit->textCursor();
        if (on) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList* list = cursor.currentList()) {
            list->remove(cursor.block());
            // Taking a block out of a list passes the list's indent on to the block, so the indent
            // is set back to 0 to return the paragraph to the margin. The format is read after the
            // removal, because an earlier copy would still tie the block to the list.
            QTextBlockFormat plain = cursor.blockFormat();
            plain.setIndent(0);
            cursor.setBlockFormat(plain);
        }
    });
    // The tool bar follows the caret.
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, [=](const QTextCharFormat& format) {
        // Without the blockers, showing the format would emit `toggled` or `valueChanged` and
        // merge it back into the text: selecting a passage that ends in bold would turn all of it
        // bold.
        const QSignalBlocker quietBold(bold), quietItalic(italic), quietUnderline(underline),
            quietSize(size);
        // Heavier weights count as bold too: 900 checks the button, 600 does not.
        bold->setChecked(format.fontWeight() >= QFont::Bold);
        italic->setChecked(format.fontItalic());
        underline->setChecked(format.fontUnderline());
        // The size is 0 when the format sets none in points; the box then keeps its last number. A
        // size of 10.5 shows as 11.
        if (format.fontPointSize() > 0)
            size->setValue(qRound(format.fontPointSize()));
    });
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &TRichTextBoxForm::showCaret);
    connect(m_edit->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
        m_modified->setText(changed ? QStringLiteral("Modified") : QString());
    });

    auto* buttons = new QVBoxLayout;
    // Adds a button below the earlier ones, so the order of the calls is the order on screen, and
    // returns it to be connected.
    const auto button = [&](const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption));
        buttons->addWidget(b);
        return b;
    };
    connect(button("&OK"), &QPushButton::clicked, this, &QDialog::accept);
    connect(button("&Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("C&lear"), &QPushButton::clicked, m_edit, &QTextEdit::clear);
    connect(button("Op&en..."), &QPushButton::clicked, this, &TRichTextBoxForm::open);
    connect(button("&Saver As..."), &QPushButton::clicked, this, &TRichTextBoxForm::saveAs);
    buttons->addStretch();

    auto* status = new QStatusBar;
    status->addWidget(m_caret);
    status->addWidget(m_modified);
    // The empty label takes the spare width and keeps the other two at the left.
    status->addWidget(new QLabel, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_edit, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(middle, 1);
    layout->addWidget(status);
    // The signal reports later moves only, so the first position is shown by hand.
    showCaret();
}

QStringList TRichTextBoxForm::storedLines() const
{
    // Latin-1 turns each byte of the written stream into one character, so nothing is lost or
    // merged on the way to a string. Carriage returns and blank lines are then dropped:
    // "a\r\n\r\nb" gives the two lines "a" and "b".
    const QString stream = QString::fromLatin1(writeRichText(*m_edit->document()));
    return QString(stream).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
}

QString TRichTextBoxForm::caretText() const
{
    return m_caret->text();
}

void TRichTextBoxForm::showCaret()
{
    const QTextCursor cursor = m_edit->textCursor();
    // Both numbers count from 0 in the cursor and from 1 on screen, padded to three places: the
    // fifth column of the third paragraph shows 3 and 5. A line here is a paragraph, however many
    // rows it wraps to.
    m_caret->setText(QStringLiteral("Line: %1   Col: %2")
                         .arg(cursor.blockNumber() + 1, 3)
                         .arg(cursor.positionInBlock() + 1, 3));
}

void TRichTextBoxForm::open()
{
    QFileDialog dialog(this, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("All Text Files (*.RTF *.TXT)"),
                           QStringLiteral("Rich Text Files (*.RTF)"),
                           QStringLiteral("Text Files (*.TXT)")});
    if (!execDialog(dialog) || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().front());
    if (!file.open(QIODevice::ReadOnly)) {
        // Both values go in with a single `arg` call, so a file name that itself contains "%2" is
        // not taken for a placeholder.
        showInformation(
            QStringLiteral("Cannot open file \"%1\". %2").arg(file.fileName(), file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The content decides how the file is read, not its extension or the filter picked in the
    // dialog. Plain text is taken as UTF-8, which is also what `saveAs` writes.
    if (isRichText(bytes))
        readRichText(bytes, *m_edit->document());
    else
        m_edit->setPlainText(QString::fromUtf8(bytes));
}

void TRichTextBoxForm::saveAs()
{
    QFileDialog dialog(this, QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QStringLiteral("Rich Text Files (*.RTF)"), QStringLiteral("Text Files (*.TXT)")});
    if (!execDialog(dialog) || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    // Any answer but Yes, so No as well as Cancel, leaves the existing file as it was.
    if (QFile::exists(path) &&
        messageService().show(QStringLiteral("OK to overwrite %1").arg(path),
                              QStringLiteral("Confirm"), TMessageIcon::Question,
                              TMessageButtons::YesNoCancel) != TMessageAnswer::Yes)
        return;
    QFile file(path);
    // The extension chooses the format, in any letter case and whatever filter was picked:
    // "notes.TXT" gets plain text, while "notes.rtf" and a bare "notes" get rich text.
    const QByteArray bytes = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                                 ? m_edit->toPlainText().toUtf8()
                                 : writeRichText(*m_edit->document());
    // If opening fails, the write is not tried; either failure ends in the same message with the
    // file's own error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
        showInformation(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}

std::optional<QStringList> editRichText(const QStringList& storedLines, QWidget* parent)
{
    // No value means the dialog was not accepted, which a caller can tell from an accepted text
    // without lines. The lines are copied out before the form goes out of scope.
    TRichTextBoxForm form(storedLines, parent);
    if (!execDialog(form))
        return std::nullopt;
    return form.storedLines();
}
