#pragma once

#include "balloon_geometry.h"
#include "label_settings.h"
#include "platform/font.h"

#include <QLabel>

class TCustomhint;

// The project-wide hint settings, carried by a label that is never shown:
// its caption is the project title and its enabled state says whether the
// player shows hints in the custom hint window.
class TCustomHintLabel : public QLabel, public TLabelSettings {
    Q_OBJECT
public:
    explicit TCustomHintLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    int HintDirection = hdUpRight; // THintDirection
    TColor HintColor = clYellow;
    TColor HintBorderColor = clRed;
    TColor HintShadowColor = clPurple;
    TFont HintFont;
    int HintPauseTime = 600; // milliseconds
    int HintHidePauseTime = 1000;
    int HintShortPauseTime = 100;
};

// The hint font of a new project: "MS   Sans   Serif" 12, blue, bold and italic.
TFont defaultHintFont();

// Makes the balloon the application's hint window for the tool tips of every
// window, with the settings of `settings`, when the project's hints are
// enabled; the TCustomhint it makes is a child of `mainWindow`. Null when the
// project keeps the platform's tool tips.
TCustomhint* installCustomHint(const TCustomHintLabel& settings, QWidget& mainWindow);
