#pragma once

#include "canvas_tools.h"
#include "object_settings.h"

#include <QWidget>

enum TMBevelShape {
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

enum TMBevelStyle { bsy_Lowered, bsy_Raised };

enum TMFillStyle {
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

// A 3-D line or frame, a circle or a rounded rectangle, filled with a
// colour, a hatch or a gradient from StartColor to EndColor, with sounds,
// comments and a click action. It paints no background of its own, so what
// lies behind it shows wherever it draws nothing.
//
// The settings are plain fields that readers fill before calling Loaded();
// the setters are for changes while the bevel is shown and repaint it.
class TMyBevel : public QWidget {
    Q_OBJECT
public:
    explicit TMyBevel(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    void setShape(int shape);
    void setStyle(int style);
    void setStartColor(TColor colour);
    void setEndColor(TColor colour);
    void setPen(const TPen& pen);
    void setBrush(const TBrush& brush);
    // Also gives the brush the pattern of a hatch style, no fill for
    // fsClear, and a solid fill for fsSolid and every gradient.
    void setFillStyle(int fillStyle);

    TBrush Brush;
    TPen Pen;
    TColor StartColor = clWhite;
    TColor EndColor = clBlack;
    int Shape = bsa_Box;     // TMBevelShape
    int Style = bsy_Lowered; // TMBevelStyle
    int FillStyle = fsSolid; // TMFillStyle
    TSoundSettings sounds;
    TCommentSettings comments;
    QString CursorFile;
    TDesignFlags design{true, true};
    TClickSettings click;
    QString CommentName;
    bool WindowsMoveHandle = false;
    bool ShowHint = false;
    TKeptProperties kept;

protected:
    void paintEvent(QPaintEvent* event) override;
};
