#include "anti_aliased_label.h"

#include "control_look.h"
#include "plain_text_painting.h"

#include <QPainter>

TAntiAliasedLabel::TAntiAliasedLabel(QWidget* parent)
    : QWidget(parent)
{
    Font.Name = QStringLiteral("Arial");
    Font.setSize(16);
    Loaded();
}

void TAntiAliasedLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TAntiAliasedLabel::Loaded()
{
    setFont(Font.toQFont());
    update();
}

void TAntiAliasedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!Effect.Transparent)
        painter.fillRect(rect(), toQColor(Effect.BackColor));
    const QRect area = rect().adjusted(Border, Border, -Border, -Border);
    drawPlainText(painter, area, m_caption, Font,
                  (horizontalAlignment(Effect.Alignment) | verticalLayout(Effect.Layout)).toInt());
}
