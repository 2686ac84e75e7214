#pragma once

#include "platform/colour.h"

#include <QToolBar>

class QAction;
class QActionGroup;
class QFontComboBox;
class QSpinBox;
class QTextCharFormat;
class QTextEdit;
class TColourBox;

// The rich text editor's tool bar: New, Open and Save As (left to the
// editor), the edit's clipboard and undo, and the formatting of the
// selection, or of what is typed next when nothing is selected. It shows
// the formatting at the caret.
class TRichTextToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TRichTextToolBar(QTextEdit& edit, QWidget* parent = nullptr);

    // The colour the edit writes text in when a run has none of its own.
    static constexpr TColor automaticColour = clWindowText;

Q_SIGNALS:
    void newChosen();
    void openChosen();
    void saveAsChosen();

private:
    void addEditCommands();
    void addFontChoices();
    void addFontStyles();
    void addParagraphChoices();
    void mergeFormat(const QTextCharFormat& format);
    void setColour(TColor colour);
    void setBullets(bool on);
    void showCaretFormat();

    QTextEdit& m_edit;
    QFontComboBox* m_font = nullptr;
    QSpinBox* m_size = nullptr;
    TColourBox* m_colour = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QActionGroup* m_alignment = nullptr;
    QAction* m_bullets = nullptr;
};
