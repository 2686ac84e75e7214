#pragma once

#include <QImage>
#include <QWidget>

// The client-filling picture a page paints its background into
// ("ImageDesign"); a click on it is a click on the page's background.
class TPageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TPageCanvas(QWidget* parent);

    void setImage(QImage image);
    const QImage& image() const { return m_image; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    bool m_pressed = false;
};
