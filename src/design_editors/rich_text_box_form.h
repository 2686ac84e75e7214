#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QLabel;
class QTextEdit;
class TRichTextEdit;
class TRichTextRuler;

// "RichText Editor": a rich text with a formatting tool bar, a ruler of the
// caret's paragraph, New (Clear), Open and Save As, files dropped on it
// opened, and the caret's line and column in the status bar.
class TRichTextBoxForm : public QDialog {
    Q_OBJECT
public:
    // `storedLines`: a RichText object's lines, rich text or plain.
    explicit TRichTextBoxForm(const QStringList& storedLines, QWidget* parent = nullptr);

    QTextEdit& edit() const;
    const TRichTextRuler& ruler() const { return *m_ruler; }
    // The document as the object stores it: rich text lines.
    QStringList storedLines() const;
    QString caretText() const;
    QString modifiedText() const;

    void newDocument();
    void openFile();
    // True when the document was written to a file.
    bool saveAs();
    // A file dropped on the editor: opened after asking whether to save
    // unsaved changes first.
    void openDropped(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void load(const QString& path);
    void showCaret();
    void showModified();

    TRichTextEdit* m_edit;
    TRichTextRuler* m_ruler;
    QLabel* m_caret;
    QLabel* m_modified;
    // The file last opened or saved, named in the question about unsaved
    // changes.
    QString m_fileName;
};

// The editor's result when OK was pressed.
std::optional<QStringList> editRichText(const QStringList& storedLines, QWidget* parent = nullptr);
