#pragma once

#include "text_box_settings.h"

#include <QPlainTextEdit>

// A read-only box of text lines, with sounds, comments and a click action.
// A memo starts hidden: whoever creates it shows it once its lines are in.
class TMyMemo : public QPlainTextEdit, public TTextBoxSettings {
    Q_OBJECT
public:
    explicit TMyMemo(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    QString TextBack;
};
