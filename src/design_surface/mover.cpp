/*
 * Changes a grab's look and paints it as a filled square, or, when hollow, as a one-pixel rim
 * around a white centre.
 */
#include "mover.h"

#include <QPainter>

bool TSizer::setLook(TColor colour, bool hollow)
{
    if (colour == m_colour && hollow == m_hollow)
        return false;
    m_colour = colour;
    m_hollow = hollow;
    return true;
}

void TSizer::paint(QPainter& painter) const
{
    const QRect square = geometry();
    painter.fillRect(square, toQColor(m_colour));
    if (m_hollow)
        painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::white);
}
