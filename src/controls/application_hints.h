#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class THintWindow;
class QWidget;

using THintWindowClass = std::function<std::unique_ptr<THintWindow>()>;

// The application's hints: their timing and the window they appear in. With
// a hint window class installed and ShowHint on, it takes over the tool tips
// of every widget: a hint appears HintPause ms after the mouse comes over a
// control with a tool tip (HintShortPause when it comes from another hint),
// and goes after HintHidePause ms, on a click, a key or a wheel turn.
class TApplicationHints : public QObject {
    Q_OBJECT
public:
    static TApplicationHints& instance();

    int HintPause = 500;      // milliseconds
    int HintHidePause = 2500; // milliseconds
    int HintShortPause = 50;  // milliseconds

    bool ShowHint() const { return m_showHint; }
    // Switching on creates the hint window anew from the hint window class.
    void setShowHint(bool show);

    // `owner` names who installed the class, so that only it releases it.
    void setHintWindowClass(THintWindowClass m_windowClass, const QObject* owner);
    void releaseHintWindowClass(const QObject* owner);

    THintWindow* hintWindow() const { return m_window.get(); }
    // The control the mouse is over that has a tool tip, or null.
    QWidget* hintControl() const { return m_control; }

    // The mouse came over `hinted` (null: over nothing with a tool tip) at
    // `mouse`, global.
    void mouseOver(QWidget* hinted, QPoint mouse);
    // Hides the hint without waiting.
    void cancelHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TApplicationHints(QObject* parent);
    ~TApplicationHints() override;

    void createWindow();
    void destroyWindow();
    void activateHint();

    bool m_showHint = true;
    THintWindowClass m_windowClass;
    const QObject* m_windowClassOwner = nullptr;
    std::unique_ptr<THintWindow> m_window;
    QPointer<QWidget> m_control;
    QPoint m_mousePosition;
    QTimer m_showTimer;
    QTimer m_hideTimer;
};
