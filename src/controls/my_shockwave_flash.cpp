/*
 * Makes a white area through the palette, which needs autoFillBackground to be painted.
 */
#include "my_shockwave_flash.h"

#include <QPalette>

TMyShockwaveFlash::TMyShockwaveFlash(QWidget* parent)
    : QWidget(parent)
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(192, 192);
}
