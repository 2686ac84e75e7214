#pragma once

#include <QDialog>

// "About": what the program is, with its icon.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
};
