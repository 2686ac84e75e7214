#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QTextEdit;

// "Text Editor": a plain text with Clear, Load and Save As, for an object's
// lines (in their alignment) or its comment text.
class TTextForm : public QDialog {
    Q_OBJECT
public:
    // `alignment`: 0 left, 1 right, 2 centre.
    TTextForm(const QString& text, int alignment, QWidget* parent = nullptr);

    QTextEdit& edit() const { return *m_edit; }
    QStringList lines() const;
    QString text() const;

    void load();
    void saveAs();

private:
    QTextEdit* m_edit;
};

// The text editor's result when OK was pressed.
std::optional<QStringList> editContentLines(const QStringList& lines, int alignment,
                                            QWidget* parent = nullptr);
std::optional<QString> editCommentText(const QString& text, QWidget* parent = nullptr);
