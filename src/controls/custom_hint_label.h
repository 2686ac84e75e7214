#pragma once

#include "balloon_geometry.h"
#include "object_settings.h"
#include "platform/font.h"

#include <QLabel>

class TCustomhint;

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

// The hint font of a new project: "MS   Sans   Serif" 12, blue, bold and italic.
TFont defaultHintFont();

// Makes the balloon the application's hint window for the tool tips of every
// window, with the settings of `settings`, when the project's hints are
// enabled; the TCustomhint it makes is a child of `mainWindow`. Null when the
// project keeps the platform's tool tips.
TCustomhint* installCustomHint(const TCustomHintLabel& settings, QWidget& mainWindow);
