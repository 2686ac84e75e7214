#pragma once

#include "pic_show_layout.h"
#include "transition_effects.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

// Shows one picture and animates the change to the next with one of the
// numbered transitions. setPicture() gives the next picture, execute()
// starts the change from what is shown now.
class TPicShow : public QWidget {
    Q_OBJECT
public:
    explicit TPicShow(QWidget* parent = nullptr);

    // Read when a transition starts.
    int Style = 1;           // the transition's number
    int Step = 4;            // percent of the way per frame
    int Delay = 40;          // milliseconds between frames
    bool Reverse = false;    // the effect's motion runs the other way
    bool ExactTiming = true; // the progress follows the clock, frames are skipped

    const TPicShowScene& scene() const { return m_scene; }
    void setScene(const TPicShowScene& scene);

    // The picture the next execute() changes to.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // The picture on show, or being changed to while busy.
    const QImage& shownPicture() const { return m_shown; }

    void execute();
    bool isBusy() const { return m_frameTimer.isActive(); }
    // Ends a running transition at once, on the new picture.
    void stop();
    // How far the running transition is, 0 to 100 (100 when idle).
    int progress() const { return m_progress; }

Q_SIGNALS:
    void transitionCompleted();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TPicShowScene m_scene;
    QImage m_picture;
    QImage m_shown;
    QTimer m_frameTimer;
    QElapsedTimer m_clock;
    int m_progress = 100;
    TTransitionFrame m_running;
    QImage m_from;            // the look when the transition started
    QImage m_to;              // the look it ends on
    QImage m_frame;           // what is painted
    int m_frameProgress = -1; // the progress m_frame was drawn for; -1: none
    QSize m_frameSize;

    void advance();
    void finish();
    const QImage& currentFrame();
};
