#pragma once

#include <QString>
#include <Qt>

class QWidget;

enum class TFrameKind { None, Single, Sizeable, Dialog, ToolWindow, SizeableToolWindow };

// The window frame and title-bar buttons one BorderStyle name stands for.
struct TBorderStyle {
    TFrameKind frame = TFrameKind::Dialog;
    bool systemMenu = false;
    bool minimize = false;

    bool resizable() const
    {
        return frame == TFrameKind::Sizeable || frame == TFrameKind::SizeableToolWindow;
    }
    Qt::WindowFlags windowFlags() const;
};

// One of the twelve names; any other text gives the dialog frame without buttons.
TBorderStyle borderStyleNamed(const QString& name);

// Gives a top-level window the frame and buttons of the named style. A fixed
// frame keeps the window at its current size.
void applyBorderStyle(QWidget& window, const QString& name);
