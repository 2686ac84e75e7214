#include "my_atext.h"

#include "control_look.h"
#include "plain_text_painting.h"

#include <QPainter>

TMyAText::TMyAText(QWidget* parent)
    : QWidget(parent)
{
    resize(200, 200);
    Font.Name = QStringLiteral("Arial");
    Font.setSize(16);
    TextBack = plainText();
    Loaded();
}

QString TMyAText::plainText() const
{
    return Text.Lines.join(u'\n');
}

void TMyAText::Loaded()
{
    setFont(Font.toQFont());
    update();
}

void TMyAText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!Text.Transparent)
        painter.fillRect(rect(), toQColor(Text.BackColor));
    const QRect area = rect().adjusted(Border, Border, -Border, -Border);
    const Qt::Alignment alignment = horizontalAlignment(Text.Alignment) | Qt::AlignTop;
    drawPlainText(painter, area, plainText(), Font,
                  alignment.toInt() | (Text.WordWrap ? Qt::TextWordWrap : 0));
}
