#include "my_avi.h"

TMyAviG::TMyAviG(QWidget* parent)
    : QWidget(parent)
{
}

void TMyAviG::Loaded()
{
    update();
}
