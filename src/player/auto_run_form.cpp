#include "auto_run_form.h"

TAutoRunForm::TAutoRunForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AutoRunForm"));
    setWindowTitle(QStringLiteral("AutoRunForm"));
    resize(DesignedClientWidth, DesignedClientHeight);
}
