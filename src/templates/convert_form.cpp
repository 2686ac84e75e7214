/*
 * Sets up an empty dialog with its object name and title.
 */
#include "convert_form.h"

TConvertForm::TConvertForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConvertForm"));
    setWindowTitle(QStringLiteral("Convert Template"));
}
