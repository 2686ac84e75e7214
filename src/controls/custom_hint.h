#pragma once

#include "balloon_painter.h"

#include <QObject>

#include <functional>

// Makes the balloon the application's hint window and gives the application
// its hint times. Built on the main window; outside design mode it installs
// the balloon when created and whenever it is loaded again.
class TCustomhint : public QObject {
    Q_OBJECT
public:
    explicit TCustomhint(QObject* owner, bool inDesigner = false);
    ~TCustomhint() override;

    // Called again by the host after it has changed the settings.
    void Loaded();

    THintDirection HintDirection = hdUpRight;
    TColor HintColor = clYellow;
    TColor HintBorderColor = clRed;
    TColor HintShadowColor = clPurple;

    const TFont& HintFont() const { return hintFont; }
    void setHintFont(const TFont& font);

    // Milliseconds; a changed value goes to the application at once.
    int HintPauseTime() const { return pauseTime; }
    void setHintPauseTime(int milliseconds);
    int HintHidePauseTime() const { return hidePauseTime; }
    void setHintHidePauseTime(int milliseconds);
    int HintShortPauseTime() const { return shortPauseTime; }
    void setHintShortPauseTime(int milliseconds);

    // Lets the host choose the direction per control.
    std::function<void(QWidget* hintControl, THintDirection& direction)> OnSelectHintDirection;

    // The direction a hint over `control` takes before placement.
    THintDirection directionFor(QWidget* control) const;
    TBalloonLook look() const;

private:
    void installHintWindow();

    bool designing;
    TFont hintFont;
    int pauseTime = 600;
    int hidePauseTime = 1000;
    int shortPauseTime = 100;
};
