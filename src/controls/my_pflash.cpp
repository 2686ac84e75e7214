/*
 * Sets up a white caption panel without an outer bevel, 192 pixels square.
 */
#include "my_pflash.h"

TMyPFlash::TMyPFlash(QWidget* parent)
    : TCaptionPanel(parent)
{
    Color = clWhite;
    BevelOuter = bvNone;
    resize(192, 192);
    Loaded();
}
