#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

class QMediaPlayer;
class QVideoSink;

// Plays the pictures of a silent video clip and hands out each frame, the
// way an animation control shows an AVI clip. The media backend is started
// only when a clip is opened.
class TClipPlayer : public QObject {
    Q_OBJECT
public:
    explicit TClipPlayer(QObject* parent = nullptr);
    ~TClipPlayer() override;

    // Opens and plays the file; `repetitions` 0 plays it without end.
    void play(const QString& filePath, int repetitions);
    void stop();
    bool isPlaying() const;

    const QImage& frame() const { return m_frame; }

Q_SIGNALS:
    void frameChanged();

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QVideoSink> m_sink;
    QImage m_frame;
};
