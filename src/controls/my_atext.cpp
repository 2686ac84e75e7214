/*
 * Draws several lines of text as one string joined by line breaks, building the style afresh from
 * the current settings both to paint and to measure, so that the size found by fitting matches
 * what is drawn.
 */
#include "my_atext.h"

#include "control_look.h"
#include "platform/platform_limits.h"
#include "text_look_style.h"

#include <QPainter>

TMyAText::TMyAText(QWidget* parent)
    : QWidget(parent)
{
    resize(200, 200);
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

void TMyAText::setLines(const QStringList& lines)
{
    Text.Lines = lines;
    fitToText();
    update();
}

void TMyAText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_renderer.render(plainText(), textStyle(), size()));
}

TEffectTextStyle TMyAText::textStyle() const
{
    TEffectTextStyle style = effectTextStyle(Font, Text, Text.Quality, Text.Transparent);
    style.placement = {horizontalAlignment(Text.Alignment) | Qt::AlignTop,
                       clampedCoordinate(Border), clampedCoordinate(Text.RowPitch), Text.WordWrap};
    return style;
}

void TMyAText::fitToText()
{
    // With WordWrap the present width goes in as the width to wrap at, so it has to be right
    // before this call; without it 0 is passed.
    if (AutoSize)
        resize(clampedSize(TEffectTextRenderer::fittingSize(plainText(), textStyle(),
                                                            Text.WordWrap ? width() : 0)));
}
