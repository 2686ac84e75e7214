#include "custom_hint.h"

#include "application_hints.h"
#include "custom_hint_label.h"
#include "new_hint_window.h"

TCustomhint::TCustomhint(QObject* owner, bool inDesigner)
    : QObject(owner)
    , designing(inDesigner)
    , hintFont(defaultHintFont())
{
    TApplicationHints& hints = TApplicationHints::instance();
    hints.HintPause = pauseTime;
    hints.HintHidePause = hidePauseTime;
    hints.HintShortPause = shortPauseTime;
    if (!designing)
        installHintWindow();
}

TCustomhint::~TCustomhint()
{
    TApplicationHints::instance().releaseHintWindowClass(this);
}

void TCustomhint::Loaded()
{
    if (!designing)
        installHintWindow();
}

void TCustomhint::installHintWindow()
{
    TApplicationHints& hints = TApplicationHints::instance();
    hints.setHintWindowClass([this] { return std::make_unique<TNewHint>(this); }, this);
    // Off and on again, so that the window is made anew from the class.
    hints.setShowHint(false);
    hints.setShowHint(true);
    if (THintWindow* window = hints.hintWindow())
        window->setCanvasFont(hintFont);
}

void TCustomhint::setHintFont(const TFont& font)
{
    hintFont = font;
    Loaded();
}

void TCustomhint::setHintPauseTime(int milliseconds)
{
    if (milliseconds == pauseTime)
        return;
    pauseTime = milliseconds;
    TApplicationHints::instance().HintPause = milliseconds;
}

void TCustomhint::setHintHidePauseTime(int milliseconds)
{
    if (milliseconds == hidePauseTime)
        return;
    hidePauseTime = milliseconds;
    TApplicationHints::instance().HintHidePause = milliseconds;
}

void TCustomhint::setHintShortPauseTime(int milliseconds)
{
    if (milliseconds == shortPauseTime)
        return;
    shortPauseTime = milliseconds;
    TApplicationHints::instance().HintShortPause = milliseconds;
}

THintDirection TCustomhint::directionFor(QWidget* control) const
{
    THintDirection direction = HintDirection;
    if (OnSelectHintDirection)
        OnSelectHintDirection(control, direction);
    return direction;
}

TBalloonLook TCustomhint::look() const
{
    return {HintColor, HintBorderColor, HintShadowColor, hintFont};
}
