#include "picture_control.h"

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::Loaded()
{
    update();
}
