/*
 * Applies a window's font and opaque background, first with the defaults and again at each Loaded.
 */
#include "form.h"

#include "control_look.h"

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
    Loaded();
}

void TForm::Loaded()
{
    applyFont(*this, Font);
    applyBackground(*this, Color, false);
}
