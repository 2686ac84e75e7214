#include "my_slide_show.h"

TMySlideShow::TMySlideShow(QWidget* parent)
    : TMediaPanel(QStringLiteral("SlideShow"), parent)
{
    TMediaPanel::Loaded();
}
