#include "image_button_frame.h"

#include "platform/colour.h"

#include <QPainter>

namespace {

// The top and left edges in one colour, the bottom and right edges in the
// other, which also takes the top-right and bottom-left corners.
void drawBevel(QPainter& painter, const QRect& area, TColor topLeft, TColor bottomRight)
{
    const QColor first = toQColor(topLeft);
    const QColor second = toQColor(bottomRight);
    painter.fillRect(area.left(), area.top(), area.width() - 1, 1, first);
    painter.fillRect(area.left(), area.top(), 1, area.height() - 1, first);
    painter.fillRect(area.right(), area.top(), 1, area.height(), second);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, second);
}

// A dark outline whose corner pixels keep the face colour, so the corners
// look rounded.
void drawRoundedOutline(QPainter& painter, const QRect& area)
{
    const QColor outline = toQColor(clWindowFrame);
    painter.fillRect(area.left() + 1, area.top(), area.width() - 2, 1, outline);
    painter.fillRect(area.left() + 1, area.bottom(), area.width() - 2, 1, outline);
    painter.fillRect(area.left(), area.top() + 1, 1, area.height() - 2, outline);
    painter.fillRect(area.right(), area.top() + 1, 1, area.height() - 2, outline);
}

void drawPushButtonFace(QPainter& painter, const QRect& client, bool pushedIn)
{
    painter.fillRect(client, toQColor(clBtnFace));
    drawRoundedOutline(painter, client);
    const QRect inner = client.adjusted(1, 1, -1, -1);
    if (!pushedIn) {
        drawBevel(painter, inner, clBtnHighlight, clBtnShadow);
        return;
    }
    // Pushed in, only the shadow of the raised edge remains, at the top
    // and left.
    const QColor shadow = toQColor(clBtnShadow);
    painter.fillRect(inner.left(), inner.top(), inner.width(), 1, shadow);
    painter.fillRect(inner.left(), inner.top(), 1, inner.height(), shadow);
}

void drawFlatFrame(QPainter& painter, const QRect& client, const TImageButtonLook& look)
{
    if (!look.enabled)
        return;
    if (look.pressed())
        drawBevel(painter, client, clBtnShadow, clBtnHighlight);
    else if (look.hot || look.down)
        drawBevel(painter, client, clBtnHighlight, clBtnShadow);
}

} // namespace

void drawImageButtonFrame(QPainter& painter, const QRect& client, int style,
                          const TImageButtonLook& look)
{
    if (style == bbsDefault)
        drawPushButtonFace(painter, client, look.pressed());
    else if (style == bbsFlat)
        drawFlatFrame(painter, client, look);
}
