#pragma once

#include <QImage>
#include <QWidget>

// The black face of a media player on which its video shows: the newest
// frame, stretched over the whole panel.
class TVideoPanel : public QWidget {
    Q_OBJECT
public:
    explicit TVideoPanel(QWidget* parent = nullptr);

    // Shows `frame` stretched over the panel until the next one.
    void showFrame(const QImage& frame);
    // The frame shown last; null before the first.
    const QImage& frame() const { return m_frame; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_frame;
};
