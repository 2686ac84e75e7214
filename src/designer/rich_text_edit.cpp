/*
 * Lets a text edit take a local file dropped on it: the three drag handlers ask `droppedFile` for
 * a path, and a drop that has one emits `fileDropped` instead of inserting text. Drags without one
 * keep QTextEdit's own handling.
 */
#include "rich_text_edit.h"

#include <QDropEvent>
#include <QMimeData>

// Returns the first local file; an empty result stands for none.
QString droppedFile(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

TRichTextEdit::TRichTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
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
