#pragma once

#include "text_box_settings.h"

#include <QTextEdit>

// A read-only box of formatted text, with sounds, comments and a click
// action. Lines hold the stored text: rich text when it begins with a rich
// text header, plain text otherwise. The box shows rich text formatted.
class TMyRichTextBox : public QTextEdit, public TTextBoxSettings {
    Q_OBJECT
public:
    explicit TMyRichTextBox(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    int BorderWidth = 0; // pixels between the border and the text
};
