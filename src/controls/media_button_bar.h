#pragma once

#include <QWidget>

class QSlider;
class QToolButton;

// The control bar of a media player: play, pause, stop and a further
// button, then a position bar.
class TMediaButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit TMediaButtonBar(QWidget* parent = nullptr);

    QToolButton* playButton() const { return m_play; }
    QToolButton* pauseButton() const { return m_pause; }
    QToolButton* stopButton() const { return m_stop; }
    QToolButton* nextButton() const { return m_next; }
    QSlider* positionBar() const { return m_position; }

private:
    QToolButton* m_play;
    QToolButton* m_pause;
    QToolButton* m_stop;
    QToolButton* m_next;
    QSlider* m_position;
};
