#pragma once

#include <QWidget>

class QSlider;
class QToolButton;

// The control bar of a media player: the player's play, pause and stop
// buttons at the left, a full-screen button after them and the position
// bar at the right edge. The buttons start disabled; the owner says which
// ones may be used.
class TMediaButtonBar : public QWidget {
    Q_OBJECT
public:
    enum Button { Play = 0x1, Pause = 0x2, Stop = 0x4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    static constexpr int ButtonWidth = 28;
    static constexpr int ButtonHeight = 20;
    static constexpr int FullScreenButtonLeft = 86;

    explicit TMediaButtonBar(QWidget* parent = nullptr);

    QToolButton* playButton() const { return m_play; }
    QToolButton* pauseButton() const { return m_pause; }
    QToolButton* stopButton() const { return m_stop; }
    QToolButton* fullScreenButton() const { return m_fullScreen; }
    QSlider* positionBar() const { return m_position; }

    void setEnabledButtons(Buttons buttons);
    Buttons enabledButtons() const;

    void setPositionBarWidth(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePositionBar();

    QToolButton* m_play;
    QToolButton* m_pause;
    QToolButton* m_stop;
    QToolButton* m_fullScreen;
    QSlider* m_position;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TMediaButtonBar::Buttons)
