/*
 * Measures hint texts in the canvas font, which must therefore be set before measuring.
 */
#include "hint_window.h"

#include "balloon_painter.h"

QRect THintWindow::CalcHintRect(int maxWidth, const QString& text) const
{
    return {QPoint(0, 0), hintTextSize(text, m_canvasFont, maxWidth)};
}
