#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs work once a window that has just been shown has drawn its first
// frame: the window system exposes the window, the window paints itself in
// answer, and the work follows from the event loop. Hiding the window
// before that drops the work.
class TAfterFirstFrame : public QObject {
    Q_OBJECT
public:
    explicit TAfterFirstFrame(QWidget& window);

    // Call right after showing the window (which has its native window then).
    void arm(std::function<void()> work);
    void disarm();
    // Whether work waits for the frame, or for its turn right after it.
    bool isArmed() const { return static_cast<bool>(m_work); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void()> m_work;
    unsigned m_arming = 0; // tells a queued run of an older arming from the current one
};
