#include "bevel_painting.h"

#include "my_bevel.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <initializer_list>
#include <vector>

namespace {

struct LineColours {
    QColor first;
    QColor second;
};

// Raised bevels are lit from the top left, lowered ones from the bottom right.
LineColours lineColours(int style)
{
    const QColor highlight = toQColor(clBtnHighlight);
    const QColor shadow = toQColor(clBtnShadow);
    if (style == bsy_Raised)
        return {highlight, shadow};
    return {shadow, highlight};
}

QPointF unitStep(QPoint from, QPoint to)
{
    return QPointF(qBound(-1, to.x() - from.x(), 1), qBound(-1, to.y() - from.y(), 1));
}

// A polyline of horizontal and vertical pieces covering every pixel from the
// first point up to, but not including, the last: the stroke runs through
// the pixel centres and starts and ends half a pixel back along its way.
void drawPolyline(QPainter& painter, const QPen& pen, std::initializer_list<QPoint> corners)
{
    std::vector<QPoint> points;
    for (QPoint corner : corners)
        if (points.empty() || points.back() != corner)
            points.push_back(corner);
    if (points.size() < 2 || pen.style() == Qt::NoPen)
        return;
    const QPointF toCentre(0.5, 0.5);
    const QPointF halfBack = 0.5 * unitStep(points[0], points[1]);
    QPainterPath path(QPointF(points.front()) + toCentre - halfBack);
    for (std::size_t index = 1; index + 1 < points.size(); ++index)
        path.lineTo(QPointF(points[index]) + toCentre);
    const QPointF lastHalfBack = 0.5 * unitStep(points[points.size() - 2], points.back());
    path.lineTo(QPointF(points.back()) + toCentre - lastHalfBack);

    QPainterPathStroker stroker(pen);
    painter.fillPath(stroker.createStroke(path), pen.color());
}

// The top and left edges in the first colour, the right and bottom edges in
// the second, of the frame from (left, top) to (right, bottom).
void drawFrame(QPainter& painter, QPen pen, QRect frame, const LineColours& colours)
{
    const QPoint bottomLeft(frame.left(), frame.bottom());
    const QPoint topRight(frame.right(), frame.top());
    pen.setColor(colours.first);
    drawPolyline(painter, pen, {bottomLeft, frame.topLeft(), topRight});
    pen.setColor(colours.second);
    drawPolyline(painter, pen, {topRight, frame.bottomRight(), bottomLeft});
}

void drawLinePair(QPainter& painter, QPen pen, const LineColours& colours,
                  std::pair<QPoint, QPoint> first, std::pair<QPoint, QPoint> second)
{
    pen.setColor(colours.first);
    drawPolyline(painter, pen, {first.first, first.second});
    pen.setColor(colours.second);
    drawPolyline(painter, pen, {second.first, second.second});
}

// Corners as inclusive pixel positions, so (0, 0, 49, 49) is the outermost
// ring of a 50 x 50 bevel.
QRect frameRect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void paintLines(QPainter& painter, QSize size, int shape, const QPen& pen,
                const LineColours& colours)
{
    const int w = size.width();
    const int h = size.height();
    switch (shape) {
    case bsa_Box:
        drawFrame(painter, pen, frameRect(0, 0, w - 1, h - 1), colours);
        break;
    case bsa_Frame:
        drawFrame(painter, pen, frameRect(1, 1, w - 1, h - 1), {colours.second, colours.second});
        drawFrame(painter, pen, frameRect(0, 0, w - 2, h - 2), {colours.first, colours.first});
        break;
    case bsa_TopLine:
        drawLinePair(painter, pen, colours, {{0, 0}, {w, 0}}, {{0, 1}, {w, 1}});
        break;
    case bsa_BottomLine:
        drawLinePair(painter, pen, colours, {{0, h - 2}, {w, h - 2}}, {{0, h - 1}, {w, h - 1}});
        break;
    case bsa_LeftLine:
        drawLinePair(painter, pen, colours, {{0, 0}, {0, h}}, {{1, 0}, {1, h}});
        break;
    case bsa_RightLine:
        drawLinePair(painter, pen, colours, {{w - 2, 0}, {w - 2, h}}, {{w - 1, 0}, {w - 1, h}});
        break;
    default:
        break;
    }
}

// The box the circle and the rounded rectangle fit: the control less the
// pen's width, so that a wide pen stays inside.
struct ShapeBox {
    int inset;  // half the pen width
    int width;  // control width + 1 - pen width
    int height; // control height + 1 - pen width
    int side;   // the smaller of the two

    ShapeBox(QSize size, int penWidth)
        : inset(penWidth / 2)
        , width(size.width() + 1 - penWidth)
        , height(size.height() + 1 - penWidth)
        , side(std::min(width, height))
    {
    }
};

// The rectangle the outline of a shape runs along, for a shape whose outermost pixels are the first
// and last columns and rows of the box from (left, top), `width` x `height` pixels.
QRectF outlineRect(int left, int top, int width, int height)
{
    return QRectF(left + 0.5, top + 0.5, width - 1, height - 1);
}

void paintShape(QPainter& painter, QSize size, int shape, const TPen& pen, const TBrush& brush)
{
    const ShapeBox box(size, penWidth(pen));
    if (box.side <= 0)
        return;
    painter.setPen(toQPen(pen, toQColor(pen.Color)));
    painter.setBrush(toQBrush(brush));
    if (shape == bsa_Circle) {
        painter.drawEllipse(outlineRect(box.inset + (box.width - box.side) / 2,
                                        box.inset + (box.height - box.side) / 2, box.side,
                                        box.side));
    } else {
        const double cornerRadius = (box.side / 4) / 2.0;
        painter.drawRoundedRect(outlineRect(box.inset, box.inset, box.width, box.height),
                                cornerRadius, cornerRadius);
    }
}

} // namespace

void paintBevelShape(QPainter& painter, QSize size, int shape, int style, const TPen& pen,
                     const TBrush& brush)
{
    painter.save();
    painter.setCompositionMode(compositionMode(pen));
    if (shape == bsa_Circle || shape == bsa_RoundRect)
        paintShape(painter, size, shape, pen, brush);
    else
        paintLines(painter, size, shape, toQPen(pen, QColor()), lineColours(style));
    painter.restore();
}

int fillGradientCode(int fillStyle)
{
    if (fillStyle < fsGradientTopBottom || fillStyle > fsGradientLeftRightMiddle)
        return 0;
    return fillStyle - fsGradientTopBottom + 1;
}
