/*
 * Hands one object's hint settings to the application-wide TApplicationHints and supplies the
 * balloon windows it shows. Each window gets a pointer back to this object, whose directionFor and
 * look answer from the current settings. In the designer no window class is installed, yet the
 * pause times still reach the shared hints.
 */
#include "custom_hint.h"

#include "application_hints.h"
#include "custom_hint_label.h"
#include "new_hint_window.h"
#include "platform/platform_limits.h"

TCustomhint::TCustomhint(QObject* owner, bool inDesigner)
    : QObject(owner)
    , m_designing(inDesigner)
    , m_hintFont(defaultHintFont())
{
    TApplicationHints& hints = TApplicationHints::instance();
    // The setters skip unchanged values, so the starting ones have to be handed over here.
    hints.HintPause = m_pauseTime;
    hints.HintHidePause = m_hidePauseTime;
    hints.HintShortPause = m_shortPauseTime;
    if (!m_designing)
        installHintWindow();
}

TCustomhint::~TCustomhint()
{
    // The installed class captures this object, so it must not outlive it.
    TApplicationHints::instance().releaseHintWindowClass(this);
}

void TCustomhint::Loaded()
{
    if (!m_designing)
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
        window->setCanvasFont(m_hintFont);
}

void TCustomhint::setHintFont(const TFont& font)
{
    m_hintFont = font;
    // Reinstalling hands the font to the window's canvas; in the designer it is only stored.
    Loaded();
}

void TCustomhint::setHintPauseTime(int milliseconds)
{
    if (milliseconds == m_pauseTime)
        return;
    // Kept as given, so the check above compares unconverted values; only the shared hints get
    // timerInterval's result.
    m_pauseTime = milliseconds;
    TApplicationHints::instance().HintPause = timerInterval(milliseconds);
}

void TCustomhint::setHintHidePauseTime(int milliseconds)
{
    if (milliseconds == m_hidePauseTime)
        return;
    m_hidePauseTime = milliseconds;
    TApplicationHints::instance().HintHidePause = timerInterval(milliseconds);
}

void TCustomhint::setHintShortPauseTime(int milliseconds)
{
    if (milliseconds == m_shortPauseTime)
        return;
    m_shortPauseTime = milliseconds;
    TApplicationHints::instance().HintShortPause = timerInterval(milliseconds);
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
    // Filled by position: the three colours share a type, so a swapped order would still compile.
    return {HintColor, HintBorderColor, HintShadowColor, m_hintFont};
}
