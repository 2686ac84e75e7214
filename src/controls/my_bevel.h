#pragma once

#include "object_settings.h"

#include <QWidget>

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

// The outline a bevel draws.
struct TPen {
    TColor Color = clBlack;
    int Mode = pmCopy;   // TPenMode
    int Style = psSolid; // TPenStyle
    int Width = 1;

    friend bool operator==(const TPen&, const TPen&) = default;
};

// The fill of a bevel's plain fill styles.
struct TBrush {
    TColor Color = clWhite;
    int Style = bsSolid; // TBrushStyle

    friend bool operator==(const TBrush&, const TBrush&) = default;
};

enum TBevelShape {
    bsa_Box,
    bsa_Frame,
    bsa_TopLine,
    bsa_BottomLine,
    bsa_LeftLine,
    bsa_RightLine,
    bsa_Spacer,
    bsa_Circle,
    bsa_RoundRect
};

enum TBevelStyle { bsy_Lowered, bsy_Raised };

enum TBevelFillStyle {
    fsSolid,
    fsClear,
    fsBDiagonal,
    fsCross,
    fsDiagCross,
    fsFDiagonal,
    fsHorizontal,
    fsVertical,
    fsGradientTopBottom,
    fsGradientBottomTop,
    fsGradientRightLeft,
    fsGradientLeftRight,
    fsGradientTopBottomMiddle,
    fsGradientMiddleTopBottom,
    fsGradientMiddleLeftRight,
    fsGradientLeftRightMiddle
};

// A shape, line or frame filled with a colour, a hatch or a gradient from
// StartColor to EndColor, with sounds, comments and a click action.
class TMyBevel : public QWidget {
    Q_OBJECT
public:
    explicit TMyBevel(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TBrush Brush;
    TPen Pen;
    TColor StartColor = clWhite;
    TColor EndColor = clBlack;
    int Shape = bsa_Box;     // TBevelShape
    int Style = bsy_Lowered; // TBevelStyle
    int FillStyle = fsSolid; // TBevelFillStyle
    TSoundSettings sounds;
    TCommentSettings comments;
    QString CursorFile;
    TDesignFlags design{true, true};
    TClickSettings click;
    QString CommentName;
    bool WindowsMoveHandle = false;
    bool ShowHint = false;
    TKeptProperties kept;
};
