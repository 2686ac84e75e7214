#include "my_media_player.h"

#include "media_button_bar.h"

#include <QSlider>

TMyMediaPlayer::TMyMediaPlayer(QWidget* parent)
    : TMediaPanel(QStringLiteral("MediaPlayer"), parent)
{
    Font.Color = clRed;
    design.DDesign = true;
    TMyMediaPlayer::Loaded();
}

void TMyMediaPlayer::Loaded()
{
    TMediaPanel::Loaded();
    buttonBar()->positionBar()->setVisible(VisibleTV);
    buttonBar()->positionBar()->setFixedWidth(TrackBarW);
}
