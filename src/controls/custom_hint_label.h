#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QLabel>

// Where the hint balloon points from the mouse.
enum THintDirection { hdUpRight, hdUpLeft, hdDownRight, hdDownLeft };

// The project-wide hint settings, carried by a label that is never shown:
// its caption is the project title and its enabled state says whether the
// player shows hints in the custom hint window.
class TCustomHintLabel : public QLabel {
    Q_OBJECT
public:
    explicit TCustomHintLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TFont Font;
    TColor Color = clBtnFace;
    int Alignment = 0; // left, right, centre
    int Layout = 0;    // top, centre, bottom
    bool AutoSize = true;
    bool WordWrap = false;
    bool Transparent = false;
    bool ShowHint = false;
    int HintDirection = hdUpRight; // THintDirection
    TColor HintColor = clYellow;
    TColor HintBorderColor = clRed;
    TColor HintShadowColor = clPurple;
    TFont HintFont;
    int HintPauseTime = 600; // milliseconds
    int HintHidePauseTime = 1000;
    int HintShortPauseTime = 100;
    TKeptProperties kept;
};
