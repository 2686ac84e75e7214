/*
 * Applies Font and Color to the widget, first at construction.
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
    applyFontAndBackground(*this, Font, Color, false);
}
