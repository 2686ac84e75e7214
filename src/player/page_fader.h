#pragma once

#include <QObject>
#include <QTimer>

class TAutoRunForm;

// A page window's fades through its layered opacity (0 invisible ... 255
// opaque): the fade-in when it shows or comes back, the fade-out that holds
// its closing back until it is invisible.
class TPageFader : public QObject {
    Q_OBJECT
public:
    // The opacity a page's fade-in starts from.
    static constexpr int FadeInStart = 1;

    explicit TPageFader(TAutoRunForm& window);

    int opacity() const { return m_opacity; }
    bool layered() const { return m_layered; }
    void setLayered(bool on, int opacity);

    // Before a page shows: the fade-out step and delay of the page.
    void prepareFadeOut();
    // Before it shows: the opacity its first frame shows with, where its
    // fade-in starts.
    void prepareFadeIn();
    // Once it is on screen: starts the fade-in, or makes the page ready to
    // fade out.
    void startFadeIn();
    // The page is asked to close. True when the close must wait for the
    // fade-out; otherwise a page that fades in is made invisible.
    bool holdsCloseBack();
    // The page comes back after a page opened from it closed.
    void fadeInOnReturn();

    QTimer fadeInTimer;  // fade-in steps
    QTimer fadeOutTimer; // fade-out steps

private:
    void fadeInTick();
    void fadeOutTick();
    void turnOpaqueForVideo();

    TAutoRunForm& m_window;
    int m_opacity = 255;
    bool m_layered = false;
};
