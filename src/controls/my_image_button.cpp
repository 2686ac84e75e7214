#include "my_image_button.h"

#include "control_look.h"

TMyImageButton::TMyImageButton(QWidget* parent)
    : QWidget(parent)
{
    // The button shows its caption in the font for the mouse being outside.
    Font = FontOut;
    Loaded();
}

void TMyImageButton::Loaded()
{
    applyFont(*this, Font);
    update();
}
