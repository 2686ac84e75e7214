#pragma once

#include <QTextEdit>

class QMimeData;

// The first local file among dragged data; empty when there is none.
QString droppedFile(const QMimeData* data);

// The rich text editor's edit: text dragged in or pasted is inserted with
// only the formatting that the stored rich text keeps, so that the edit
// shows what OK stores; a file dropped on it is handed to the editor to
// open instead.
class TRichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichTextEdit(QWidget* parent = nullptr);

Q_SIGNALS:
    void fileDropped(const QString& path);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
