/*
 * Paints a bevel shape and, for gradient fill styles, a gradient after it. The setters store a
 * value and ask for a repaint, and paintEvent() reads the fields afresh, so fields filled directly
 * show once Loaded() is called.
 */
#include "my_bevel.h"

#include "bevel_painting.h"
#include "effecttext/gradient_fill.h"

#include <QPainter>

namespace {

// Returns true only if the value differed, which lets setters skip needless repaints.
template <class T> bool changeTo(T& setting, const T& value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}

int brushStyleOf(int fillStyle)
{
    switch (fillStyle) {
    case fsClear:
        return bsClear;
    case fsBDiagonal:
        return bsBDiagonal;
    case fsCross:
        return bsCross;
    case fsDiagCross:
        return bsDiagCross;
    case fsFDiagonal:
        return bsFDiagonal;
    case fsHorizontal:
        return bsHorizontal;
    case fsVertical:
        return bsVertical;
    // Covers fsSolid and the gradients.
    default:
        return bsSolid;
    }
}

} // namespace

TMyBevel::TMyBevel(QWidget* parent)
    : QWidget(parent)
{
}

void TMyBevel::Loaded()
{
    // Leaves Brush.Style as it was read; only setFillStyle() derives it from the fill style.
    update();
}

void TMyBevel::setShape(int shape)
{
    if (changeTo(Shape, shape))
        update();
}

void TMyBevel::setStyle(int style)
{
    if (changeTo(Style, style))
        update();
}

void TMyBevel::setStartColor(TColor colour)
{
    StartColor = colour;
    update();
}

void TMyBevel::setEndColor(TColor colour)
{
    EndColor = colour;
    update();
}

void TMyBevel::setPen(const TPen& pen)
{
    if (changeTo(Pen, pen))
        update();
}

void TMyBevel::setBrush(const TBrush& brush)
{
    if (changeTo(Brush, brush))
        update();
}

void TMyBevel::setFillStyle(int fillStyle)
{
    FillStyle = fillStyle;
    // Only the pattern is replaced, and the brush's other fields stay. A later setBrush() may
    // override it without touching FillStyle.
    Brush.Style = brushStyleOf(fillStyle);
    update();
}

void TMyBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBevelShape(painter, size(), Shape, Style, Pen, Brush);
    // Code 0 means the style is no gradient, so the shape alone is painted.
    if (const int code = fillGradientCode(FillStyle); code != 0)
        paintGradient(painter, rect(), toQColor(StartColor), toQColor(EndColor), code);
}
