#pragma once

#include <QMainWindow>

// The designer's main window: page tabs, design surface, palette and
// property grid of the open project.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};
