#pragma once

#include "platform/colour.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

// How a pen combines with what is already drawn, in stored order.
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

enum TPenStyle {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

// The outline a shape is drawn with.
struct TPen {
    TColor Color = clBlack;
    int Mode = pmCopy;   // TPenMode
    int Style = psSolid; // TPenStyle
    int Width = 1;

    friend bool operator==(const TPen&, const TPen&) = default;
};

// The fill of a shape: a colour with a pattern.
struct TBrush {
    TColor Color = clWhite;
    int Style = bsSolid; // TBrushStyle

    friend bool operator==(const TBrush&, const TBrush&) = default;
};

// The pen's width as shapes are laid out by it: a negative width is refused
// (leaving the default), and widths far beyond any screen are cut to keep
// the geometry in range. Width 0 still draws one pixel wide.
int penWidth(const TPen& pen);

// A Qt pen of the pen's style and drawn width, in the given colour, with
// flat ends and square corners so that lines end exactly where they are
// told to. A clear pen draws nothing.
QPen toQPen(const TPen& pen, const QColor& colour);

// A Qt brush of the brush's colour and pattern; hatches leave the gaps
// between their lines untouched.
QBrush toQBrush(const TBrush& brush);

// How the painter combines the pen's (and the fill's) colour with what is
// already drawn, by the pen's mode.
QPainter::CompositionMode compositionMode(const TPen& pen);
