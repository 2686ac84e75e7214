#include "my_image.h"

TMyImage::TMyImage(QWidget* parent)
    : TImage(parent)
{
}
