#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

// The window the designer greets with: it fades in, stays about a second,
// fades out and closes itself. Asking it to close at any time starts the
// fade-out; it closes only once that has ended.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize clientSize{660, 236};

    explicit TSplashForm(QWidget* parent = nullptr);

    // 0 (invisible) to 255 (opaque).
    int opacity() const { return m_opacity; }

Q_SIGNALS:
    void opacityChanged(int opacity);
    // The fade-out has ended and the window is closed.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fadeInStep();
    void fadeOutStep();
    void setOpacity(int opacity);

    int m_opacity = 1;
    QTimer m_fadeIn;  // 10 ms steps up
    QTimer m_hold;    // the pause at full opacity before the stay begins
    QTimer m_stay;    // 500 ms, then the window asks to close
    QTimer m_fadeOut; // 10 ms steps down
};

// The splash background: 256 horizontal bands, white in the middle and
// turning to pure blue towards the top and the bottom edge.
QImage splashBackground(QSize size);
