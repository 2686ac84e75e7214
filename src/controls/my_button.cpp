/*
 * Applies the stored Font at construction and whenever Loaded() runs.
 */
#include "my_button.h"

#include "control_look.h"

TMyButton::TMyButton(QWidget* parent)
    : QPushButton(parent)
{
    Loaded();
}

void TMyButton::Loaded()
{
    applyFont(*this, Font);
}
