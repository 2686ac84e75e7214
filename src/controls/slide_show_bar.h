#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The control bar of a slide show: play, first, previous, next, last and
// full screen buttons from the left, and at the right a counter panel and a
// file-name panel sharing the room the buttons leave.
class TSlideShowBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 22;

    explicit TSlideShowBar(QWidget* parent = nullptr);

    QToolButton* playButton() const { return m_play; }
    QToolButton* firstButton() const { return m_first; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* lastButton() const { return m_last; }
    QToolButton* fullScreenButton() const { return m_fullScreen; }
    QLabel* counterPanel() const { return m_counter; }
    QLabel* namePanel() const { return m_name; }

    // Places the two panels for the bar's current width.
    void layoutPanels();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_play;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QToolButton* m_fullScreen;
    QLabel* m_counter;
    QLabel* m_name;
};
