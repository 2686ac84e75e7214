#pragma once

#include "cursor_frames.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

// Steps a widget's cursor through an animated cursor's frames for as long
// as the widget lives.
class TCursorAnimator {
public:
    TCursorAnimator(std::shared_ptr<const TCursorFrames> cursor, QWidget& widget);
    TCursorAnimator(const TCursorAnimator&) = delete;
    TCursorAnimator& operator=(const TCursorAnimator&) = delete;

    // The widget animated; null once it has been destroyed.
    const QWidget* widget() const { return m_widget.data(); }

private:
    void showNextStep();

    std::shared_ptr<const TCursorFrames> m_cursor;
    QPointer<QWidget> m_widget;
    std::size_t m_step = 0;
    QTimer m_timer;
};
