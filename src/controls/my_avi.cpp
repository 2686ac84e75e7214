#include "my_avi.h"

#include "services/clip_player.h"
#include "services/media_backend.h"

#include <QPainter>

TMyAviG::TMyAviG(QWidget* parent)
    : QWidget(parent)
{
}

TMyAviG::~TMyAviG() = default;

void TMyAviG::Loaded()
{
    const bool plays = Active && !FileName.isEmpty();
    if (plays && FileName != m_playing) {
        if (!m_clip) {
            m_clip = mediaBackend().createClipPlayer();
            m_clip->setFrameReceiver([this](const QImage& frame) { showFrame(frame); });
        }
        m_clip->play(FileName, Repetitions, TClipRange{StartFrame, StopFrame});
        m_playing = FileName;
    } else if (!plays && m_clip) {
        m_clip->stop();
        m_playing.clear();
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

void TMyAviG::paintEvent(QPaintEvent*)
{
    if (m_frame.isNull())
        return;
    QPainter painter(this);
    const QPoint at = Center ? QPoint((width() - m_frame.width()) / 2,
                                      (height() - m_frame.height()) / 2)
                             : QPoint(0, 0);
    painter.drawImage(at, m_frame);
}
