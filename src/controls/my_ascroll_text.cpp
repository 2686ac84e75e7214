#include "my_ascroll_text.h"

#include "control_look.h"
#include "plain_text_painting.h"

#include <QPainter>

TMyAScrollText::TMyAScrollText(QWidget* parent)
    : QWidget(parent)
{
    resize(200, 200);
    Font.Name = QStringLiteral("Arial");
    Font.setSize(16);
    TextBack = plainText();
    Loaded();
}

QString TMyAScrollText::plainText() const
{
    return Lines.join(u'\n');
}

void TMyAScrollText::Loaded()
{
    setFont(Font.toQFont());
    update();
}

void TMyAScrollText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(Effect.BackColor));
    const QRect area = rect().adjusted(0, HeadSpace, 0, 0);
    const Qt::Alignment alignment = horizontalAlignment(Alignment) | Qt::AlignTop;
    drawPlainText(painter, area, plainText(), Font,
                  alignment.toInt() | (WordWrap ? Qt::TextWordWrap : 0));
}
