#pragma once

#include <QDialog>

// The window that turns the shipped templates and examples between their
// plain-text and packed forms.
class TConvertForm : public QDialog {
    Q_OBJECT
public:
    explicit TConvertForm(QWidget* parent = nullptr);
};
