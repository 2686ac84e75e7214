/*
 * Filters what enters the rich text edit by pasting or dragging. RTF and HTML are read into a
 * scratch document, written out in the stored form and inserted from there, while other data goes
 * to QTextEdit. The three drag handlers all ask droppedFile, so a local file is accepted on
 * entering, moving and dropping alike, and its path is then sent on with fileDropped instead of
 * going into the text.
 */
#include "rich_text_edit.h"

#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

const QStringList richTextTypes{QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};

QString richTextType(const QMimeData& data)
{
    // The order of the list decides when both types are present: text/rtf is taken.
    for (const QString& type : richTextTypes)
        if (data.hasFormat(type))
            return type;
    return {};
}

} // namespace

QString droppedFile(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    // Other addresses are passed over: a web link followed by a local file gives the file's path.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

TRichTextEdit::TRichTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
}

bool TRichTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return !richTextType(*source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

void TRichTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Plain text takes the formatting at the caret, as typed text does.
    QTextDocument taken;
    // RTF is tried before HTML, so a source that offers both is read as RTF.
    if (const QString type = richTextType(*source); !type.isEmpty()) {
        readRichText(source->data(type), taken);
    } else if (source->hasHtml()) {
        taken.setHtml(source->html());
    } else {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Through the stored form and back: tables, pictures, links and the
    // like become their text, as they would on saving.
    textCursor().insertFragment(richTextFragment(writeRichText(taken)));
    ensureCursorVisible();
}

void TRichTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFile(event->mimeData()).isEmpty())
        QTextEdit::dragEnterEvent(event);
    else
        event->acceptProposedAction();
}

void TRichTextEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedFile(event->mimeData()).isEmpty())
        QTextEdit::dragMoveEvent(event);
    else
        event->acceptProposedAction();
}

void TRichTextEdit::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        QTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    Q_EMIT fileDropped(path);
}
