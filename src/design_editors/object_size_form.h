#pragma once

#include <QDialog>

#include <optional>

class QSpinBox;

// "Object Size": one width or height, from the grid step up to 1024.
class TObjectSizeForm : public QDialog {
    Q_OBJECT
public:
    // `word` is "Width" or "Height".
    TObjectSizeForm(const QString& word, int gridStep, int value, QWidget* parent = nullptr);

    QSpinBox& valueBox() const { return *m_value; }

private:
    QSpinBox* m_value;
};

// Runs the dialog; the value entered, or nullopt when the author cancels.
std::optional<int> askObjectSize(const QString& word, int gridStep, int value,
                                 QWidget* parent = nullptr);
