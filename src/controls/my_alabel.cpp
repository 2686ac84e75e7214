/*
 * Gives a new caption its starting size of 115 by 26 pixels.
 */
#include "my_alabel.h"

TMyALabel::TMyALabel(QWidget* parent)
    : TAntiAliasedLabel(parent)
{
    resize(115, 26);
}
