#pragma once

#include <QDialog>

class QSpinBox;

// "Grid Size": the two grid steps, 2 to 99 pixels each.
class TGridForm : public QDialog {
    Q_OBJECT
public:
    TGridForm(int gridX, int gridY, QWidget* parent = nullptr);

    QSpinBox& gridXBox() const { return *m_gridX; }
    QSpinBox& gridYBox() const { return *m_gridY; }

private:
    QSpinBox* m_gridX;
    QSpinBox* m_gridY;
};
