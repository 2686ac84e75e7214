/*
 * Steps a page window's opacity up after it shows and down before it closes. Each timer tick stops
 * its timer, takes one step and starts it again only if more remain. Fade-out works together with
 * the window's closeEvent: holdsCloseBack refuses the close and starts the timer, and fadeOutTick
 * asks again after each step. Browsers are sent to their pages only once the fade-in has ended, or
 * at once without one.
 */
#include "page_fader.h"

#include "auto_run_form.h"
#include "fade_step.h"
#include "objects/object_kinds.h"
#include "page_browsers.h"
#include "platform/platform_limits.h"
#include "player_session.h"

#include <algorithm>

TPageFader::TPageFader(TAutoRunForm& window)
    : m_window(window)
{
    fadeInTimer.setInterval(10);
    connect(&fadeInTimer, &QTimer::timeout, this, &TPageFader::fadeInTick);
    connect(&fadeOutTimer, &QTimer::timeout, this, &TPageFader::fadeOutTick);
}

void TPageFader::setLayered(bool on, int opacity)
{
    m_layered = on;
    m_opacity = opacity;
    // Unlayered windows are fully opaque whatever the number, which is still stored because
    // holdsCloseBack decides by it. Layered, 51 gives 0.2.
    m_window.setWindowOpacity(on ? opacity / 255.0 : 1.0);
}

void TPageFader::prepareFadeOut()
{
    if (!m_window.page.FadeOut)
        return;
    m_window.session()->fadeOutStep = fadeStep(m_window.page.FadeOutStep);
    fadeOutTimer.setInterval(timerInterval(m_window.page.FadeOutDelay));
}

void TPageFader::prepareFadeIn()
{
    m_window.setWindowOpacity(m_window.page.FadeIn ? FadeInStart / 255.0 : 1.0);
}

void TPageFader::startFadeIn()
{
    const A_CForm& page = m_window.page;
    if (page.FadeIn) {
        setLayered(true, FadeInStart);
        m_window.session()->fadeInStep = fadeStep(page.FadeInStep);
        fadeInTimer.setInterval(timerInterval(page.FadeInDelay));
        fadeInTimer.start();
        return;
    }
    // A page that will fade out must be layered before it can.
    setLayered(page.FadeOut, 255);
    navigatePageBrowsers(m_window);
    turnOpaqueForVideo();
}

bool TPageFader::holdsCloseBack()
{
    const A_CForm& page = m_window.page;
    if (page.FadeOut && m_opacity > 0) {
        // A page closed before it has faded in: its fade-in would undo
        // each step of the fade-out, and the page would never go.
        fadeInTimer.stop();
        fadeOutTimer.start();
        return true;
    }
    if (page.FadeIn)
        setLayered(true, 0);
    return false;
}

void TPageFader::fadeInOnReturn()
{
    if (m_window.page.FadeIn) {
        setLayered(true, 0);
        fadeInTimer.setInterval(timerInterval(m_window.page.FadeInDelay));
        fadeInTimer.start();
    } else {
        setLayered(false, 255);
    }
}

void TPageFader::fadeInTick()
{
    fadeInTimer.stop();
    // At least 1, since a step of 0 would never reach the end.
    const int step = std::max(1, m_window.session()->fadeInStep);
    if (m_opacity == 255) {
        if (!m_window.page.FadeOut)
            setLayered(false, 255);
    } else if (m_opacity + step < 255) {
        // From 1 with a step of 76 the opacity goes 77, 153, 229; the next sum, 305, passes 255,
        // so the last branch sets 255 and the fade ends.
        setLayered(true, m_opacity + step);
        fadeInTimer.start();
        return;
    } else {
        setLayered(m_layered, 255);
    }
    navigatePageBrowsers(m_window);
    turnOpaqueForVideo();
}

void TPageFader::fadeOutTick()
{
    fadeOutTimer.stop();
    if (m_opacity > 0) {
        const int step = std::max(1, m_window.session()->fadeOutStep);
        // From 255 with a step of 76 it goes 179, 103, 27, 0. The close() that follows is let
        // through only at 0.
        setLayered(true, std::max(0, m_opacity - step));
        m_window.close();
        if (m_opacity > 0)
            fadeOutTimer.start();
    } else {
        m_window.close();
    }
}

// Video does not show in a layered window.
void TPageFader::turnOpaqueForVideo()
{
    const QList<QWidget*> objects = m_window.pageObjects();
    if (std::any_of(objects.begin(), objects.end(),
                    [](QWidget* o) { return kindOf(*o) == kindMediaPlayer; }))
        setLayered(false, m_opacity);
}
