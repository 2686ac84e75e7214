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

    const TFont& HintFont() const { return m_hintFont; }
    void setHintFont(const TFont& font);

    // Milliseconds; a changed value goes to the application at once.
    int HintPauseTime() const { return m_pauseTime; }
    void setHintPauseTime(int milliseconds);
    int HintHidePauseTime() const { return m_hidePauseTime; }
    void setHintHidePauseTime(int milliseconds);
    int HintShortPauseTime() const { return m_shortPauseTime; }
    void setHintShortPauseTime(int milliseconds);

    // Lets the host choose the direction per control.
    std::function<void(QWidget* hintControl, THintDirection& direction)> OnSelectHintDirection;

    // The direction a hint over `control` takes before placement.
    THintDirection directionFor(QWidget* control) const;
    TBalloonLook look() const;

private:
    void installHintWindow();

    bool m_designing;
    TFont m_hintFont;
    int m_pauseTime = 600;
    int m_hidePauseTime = 1000;
    int m_shortPauseTime = 100;
};
