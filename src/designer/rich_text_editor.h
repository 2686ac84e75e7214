#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QLabel;
class QTextEdit;

// "RichText Editor": a rich text with a formatting tool bar, Clear, Open
// and Save As, and the caret's line and column in the status bar.
class TRichTextBoxForm : public QDialog {
    Q_OBJECT
public:
    // `storedLines`: a RichText object's lines, rich text or plain.
    explicit TRichTextBoxForm(const QStringList& storedLines, QWidget* parent = nullptr);

    QTextEdit& edit() const { return *m_edit; }
    // The document as the object stores it: rich text lines.
    QStringList storedLines() const;
    QString caretText() const;

    void open();
    void saveAs();

private:
    void showCaret();

    QTextEdit* m_edit;
    QLabel* m_caret;
    QLabel* m_modified;
};

// The editor's result when OK was pressed.
std::optional<QStringList> editRichText(const QStringList& storedLines, QWidget* parent = nullptr);
