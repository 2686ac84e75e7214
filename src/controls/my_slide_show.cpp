#include "my_slide_show.h"

#include "media_button_bar.h"

#include <QSlider>

TMySlideShow::TMySlideShow(QWidget* parent)
    : TMediaPanel(QStringLiteral("SlideShow"), parent)
{
    // A slide show keeps VisibleTV for the files but has no position bar.
    buttonBar()->positionBar()->hide();
    TMediaPanel::Loaded();
}
