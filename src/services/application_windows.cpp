/*
 * Minimises only the visible top-level windows, because showMinimized() would bring up hidden
 * ones.
 */
#include "application_windows.h"

#include <QApplication>
#include <QWidget>

void minimiseApplication()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}
