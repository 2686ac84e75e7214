#pragma once

#include <QWidget>

// The window that shows one page of the project in the player. The main
// page's window is the player's main window.
class TAutoRunForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignedClientWidth = 628;
    static constexpr int DesignedClientHeight = 418;

    explicit TAutoRunForm(QWidget* parent = nullptr);
};
