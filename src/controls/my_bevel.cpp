#include "my_bevel.h"

TMyBevel::TMyBevel(QWidget* parent)
    : QWidget(parent)
{
}

void TMyBevel::Loaded()
{
    update();
}
