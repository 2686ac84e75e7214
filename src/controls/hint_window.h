#pragma once

#include "platform/font.h"

#include <QWidget>

// The window the application shows hints in; the application creates it
// from the installed hint window class.
class THintWindow : public QWidget {
public:
    using QWidget::QWidget;

    // The font hint texts are measured and drawn in.
    const TFont& CanvasFont() const { return m_canvasFont; }
    void setCanvasFont(const TFont& font) { m_canvasFont = font; }

    // The rectangle, at the origin, that `text` needs when wrapped at `maxWidth`.
    virtual QRect CalcHintRect(int maxWidth, const QString& text) const;
    // Shows `text` for `control`; `hintRect` is the rectangle CalcHintRect
    // gave, `mouse` the mouse position, both global.
    virtual void ActivateHint(const QRect& hintRect, const QString& text, QPoint mouse,
                              QWidget* control) = 0;

private:
    TFont m_canvasFont;
};
