#pragma once

#include <QImage>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

// The black face of a media player on which its video shows: the newest
// frame of its sink, stretched over the whole panel.
class TVideoPanel : public QWidget {
    Q_OBJECT
public:
    explicit TVideoPanel(QWidget* parent = nullptr);

    QVideoSink* videoSink() const { return m_sink; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showFrame(const QVideoFrame& frame);

    QVideoSink* m_sink;
    QImage m_frame;
};
