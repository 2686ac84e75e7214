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
            m_clip = mediaBackend().createClipPlayer().release();
            m_clip->setParent(this);
            connect(m_clip, &TClipPlayer::frameChanged, this, &TMyAviG::frameArrived);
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

void TMyAviG::frameArrived()
{
    const QSize clipSize = m_clip->frame().size();
    if (AutoSize && size() != clipSize)
        resize(clipSize);
    update();
}

void TMyAviG::paintEvent(QPaintEvent*)
{
    if (!m_clip || m_clip->frame().isNull())
        return;
    const QImage& frame = m_clip->frame();
    QPainter painter(this);
    const QPoint at = Center
                          ? QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2)
                          : QPoint(0, 0);
    painter.drawImage(at, frame);
}
