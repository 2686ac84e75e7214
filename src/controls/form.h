#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QWidget>

// A plain window as component text names it.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TColor Color = clBtnFace;
    TFont Font;
    TKeptProperties kept;
};
