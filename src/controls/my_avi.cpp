/*
 * Plays a clip by keeping the latest frame and painting it. Loaded() compares the settings with
 * m_playing to start or stop the player, which then reports back through showFrame() and
 * showCannotPlay().
 */
#include "my_avi.h"

#include "services/clip_player.h"
#include "services/media_backend.h"

#include <QPainter>

TMyAviG::TMyAviG(QWidget* parent)
    : QWidget(parent)
{
}

// Defined here because unique_ptr needs the complete TClipPlayer to delete it, and the header only
// declares it.
TMyAviG::~TMyAviG() = default;

void TMyAviG::Loaded()
{
    const bool plays = Active && !FileName.isEmpty();
    // The same file again leaves the clip as it is, so repeated calls do not restart it.
    if (plays && FileName != m_playing) {
        if (!m_clip) {
            m_clip = mediaBackend().createClipPlayer();
            m_clip->setFrameReceiver([this](const QImage& frame) { showFrame(frame); });
            m_clip->setFailureReceiver([this] { showCannotPlay(); });
        }
        // Cleared before play(), so that a failure reported during that call is kept.
        m_cannotPlay = false;
        m_playing = FileName;
        m_clip->play(FileName, Repetitions, TClipRange{StartFrame, StopFrame});
    } else if (!plays && m_clip) {
        m_clip->stop();
        // Forgetting the file lets the same one start again later.
        m_playing.clear();
        m_cannotPlay = false;
    }
    update();
}

bool TMyAviG::isPlaying() const
{
    return m_clip && m_clip->isPlaying();
}

void TMyAviG::showFrame(const QImage& frame)
{
    m_frame = frame;
    if (AutoSize && size() != m_frame.size())
        resize(m_frame.size());
    update();
}

void TMyAviG::showCannotPlay()
{
    m_cannotPlay = true;
    update();
}

void TMyAviG::paintEvent(QPaintEvent*)
{
    if (m_cannotPlay) {
        // A crossed-out frame, in the red a media panel names its file in.
        QPainter painter(this);
        painter.setPen(Qt::red);
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        painter.drawRect(edge);
        painter.drawLine(edge.topLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomLeft());
        return;
    }
    if (m_frame.isNull())
        return;
    QPainter painter(this);
    // A frame larger than the control gets a negative position and is cropped on both sides: 160
    // pixels in 100 start at -30.
    const QPoint at = Center ? QPoint((width() - m_frame.width()) / 2,
                                      (height() - m_frame.height()) / 2)
                             : QPoint(0, 0);
    painter.drawImage(at, m_frame);
}
