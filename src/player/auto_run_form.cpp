#include "auto_run_form.h"

#include "storage/border_style.h"

#include <QPalette>

TAutoRunForm::TAutoRunForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AutoRunForm"));
    setWindowTitle(QStringLiteral("AutoRunForm"));
    resize(DesignedClientWidth, DesignedClientHeight);
}

void TAutoRunForm::applyPage(const A_CForm& record, const TPageFrame& frame)
{
    page = record;
    page.Window = this;
    setWindowTitle(frame.Caption);
    resize(frame.Width, frame.Height);
    applyBorderStyle(*this, record.BorderStyle);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(record.BackColor));
    setPalette(colours);
    setAutoFillBackground(true);
}
