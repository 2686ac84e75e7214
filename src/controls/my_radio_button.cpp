/*
 * Gives a radio button its starting check settings and messages, and applies its font whenever
 * Loaded() runs.
 */
#include "my_radio_button.h"

#include "control_look.h"

TMyRadioButton::TMyRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    check.NeedCheck = true;
    check.ErrorCaption = QStringLiteral("Please select the radio button.");
    check.ErrorInformation = QStringLiteral("Invalid");
    Loaded();
}

void TMyRadioButton::Loaded()
{
    applyFont(*this, Font);
}
