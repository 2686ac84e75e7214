#include "my_media_player.h"

#include "media_button_bar.h"

#include <QSlider>

TMyMediaPlayer::TMyMediaPlayer(QWidget* parent)
    : TMediaPanel(QStringLiteral("MediaPlayer"), parent)
    , m_bar(new TMediaButtonBar(this))
{
    setControlBar(m_bar);
    Font.Color = clRed;
    design.DDesign = true;
    TMyMediaPlayer::Loaded();
}

void TMyMediaPlayer::Loaded()
{
    TMediaPanel::Loaded();
    m_bar->positionBar()->setVisible(VisibleTV);
    m_bar->positionBar()->setFixedWidth(TrackBarW);
}
