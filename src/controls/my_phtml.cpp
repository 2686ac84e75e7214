/*
 * Sets up a white caption panel with a lowered bevel, 300 by 150 pixels.
 */
#include "my_phtml.h"

TMyPHtmlG::TMyPHtmlG(QWidget* parent)
    : TCaptionPanel(parent)
{
    Color = clWhite;
    BevelOuter = bvLowered;
    resize(300, 150);
    Loaded();
}
