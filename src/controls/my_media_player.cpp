/*
 * Plays a media file in a panel with a button bar and, above it, a video area that can leave the
 * panel to fill the screen. prepareForPage() finds the file and openForPage() opens it, in that
 * order; the device answers through deviceOpened(), which starts playback if that was asked for.
 * Commands enter by runMediaOperation() and clicks by their own slots, and both drive the same
 * device. The position timer is shared state: while it runs the bar follows the device, and while
 * it is stopped a change of the bar seeks.
 */
#include "my_media_player.h"

#include "media_button_bar.h"
#include "platform/platform_limits.h"
#include "platform/stored_path.h"
#include "services/media_backend.h"
#include "services/media_panel_player.h"
#include "video_panel.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include <limits>
#include <utility>

namespace {

// The slider counts in int, so a length or position beyond 2147483647 ms (nearly 25 days) becomes
// that maximum, and a negative one becomes 0.
int toBarUnits(qint64 milliseconds)
{
    return static_cast<int>(
        qBound(qint64(0), milliseconds, qint64(std::numeric_limits<int>::max())));
}

} // namespace

TMyMediaPlayer::TMyMediaPlayer(QWidget* parent)
    : TMediaPanel(QStringLiteral("MediaPlayer"), parent)
    , m_bar(new TMediaButtonBar(this))
    , m_video(new TVideoPanel(this))
    , m_device(silentMediaBackend().createPanelPlayer())
{
    setControlBar(m_bar);
    // The name label belongs to the video, above which it shows.
    captionLabel()->setParent(m_video);
    captionLabel()->move(2, 2);
    m_positionTimer.setInterval(PositionIntervalMs);

    connect(m_bar->playButton(), &QToolButton::clicked, this, &TMyMediaPlayer::playClicked);
    connect(m_bar->pauseButton(), &QToolButton::clicked, this, &TMyMediaPlayer::pauseClicked);
    connect(m_bar->stopButton(), &QToolButton::clicked, this, &TMyMediaPlayer::stopClicked);
    connect(m_bar->fullScreenButton(), &QToolButton::clicked, this,
            &TMyMediaPlayer::toggleFullScreen);
    connect(m_bar->positionBar(), &QSlider::valueChanged, this,
            &TMyMediaPlayer::positionBarChanged);
    m_bar->positionBar()->installEventFilter(this);
    connect(m_video, &TVideoPanel::doubleClicked, this, &TMyMediaPlayer::toggleFullScreen);
    connect(&m_positionTimer, &QTimer::timeout, this, &TMyMediaPlayer::positionTick);

    Font.Color = clRed;
    design.DDesign = true;
    // Named with its class because no override of a derived class can run during construction.
    TMyMediaPlayer::Loaded();
}

TMyMediaPlayer::~TMyMediaPlayer()
{
    // The device hands its frames to the video panel, so it goes first; a
    // video panel in full screen has no parent to delete it.
    m_device.reset();
    if (isFullScreen())
        delete m_video;
}

void TMyMediaPlayer::Loaded()
{
    captionLabel()->setText(Files.isEmpty() ? QStringLiteral("MediaPlayer") : Files);
    TMediaPanel::Loaded();
    m_bar->positionBar()->setVisible(VisibleTV);
    m_bar->setPositionBarWidth(clampedExtent(TrackBarW));
    m_bar->setEnabled(captionLabel()->isHidden());
    placeVideoPanel();
}

// A path that cannot be resolved becomes empty and counts as no file. FileName then keeps its old
// value, so m_fileForPage, not FileName, tells openForPage() whether there is something to open.
void TMyMediaPlayer::prepareForPage(const QString& baseFolder)
{
    const QString path = resolveConfinedStoredPath(baseFolder, Files).value_or(QString());
    const bool present = !Files.isEmpty() && QFileInfo(path).isFile();
    if (present)
        FileName = path;
    m_fileForPage = present;
    offerToPlay(present);
    captionLabel()->hide();
    m_bar->setPositionBarWidth(width() - PreparedPositionBarMargin);
}

// Uses up the mark left by prepareForPage(), so a second call does nothing until the page is
// prepared again.
void TMyMediaPlayer::openForPage()
{
    if (!std::exchange(m_fileForPage, false))
        return;
    const bool opening = open();
    // deviceOpened() uses this flag up. It is set after open() returns, so the device has to
    // report its result later, not from within open().
    m_playWhenOpen = opening && AutoPlay;
    if (!opening)
        showCannotPlay();
}

void TMyMediaPlayer::showCannotPlay()
{
    offerToPlay(false);
    // The name label, hidden when the page readied the panel, tells which
    // file does not play (on a machine without media support, any file).
    captionLabel()->show();
}

void TMyMediaPlayer::offerToPlay(bool playable)
{
    m_bar->setEnabled(playable);
    // With AutoPlay the buttons already suit a playing clip, Pause and Stop; without it Play alone
    // is offered, and an unplayable file gets none.
    m_bar->setEnabledButtons(!playable  ? TMediaButtonBar::Buttons()
                             : AutoPlay ? TMediaButtonBar::Pause | TMediaButtonBar::Stop
                                        : TMediaButtonBar::Buttons(TMediaButtonBar::Play));
    m_bar->positionBar()->setVisible(playable && VisibleM);
}

void TMyMediaPlayer::runMediaOperation(TMediaOperation operation)
{
    if (!m_device->isOpen())
        return;
    switch (operation) {
    case TMediaOperation::Play:
        // Rewinding first makes this command start from the beginning, unlike playClicked(), which
        // continues from where the device stands.
        stopAndRewind();
        play();
        break;
    case TMediaOperation::Stop:
        if (MPlaying)
            stopAndRewind();
        break;
    case TMediaOperation::Pause:
        if (MPlaying)
            pause();
        break;
    case TMediaOperation::Previous:
        stepBack();
        break;
    case TMediaOperation::Next:
        break;
    case TMediaOperation::FirstBack:
    case TMediaOperation::LastStep:
        if (MPlaying) {
            stopAndRewind();
            play();
        }
        break;
    case TMediaOperation::FullScreen:
        toggleFullScreen();
        break;
    }
}

// The first call replaces the silent device from the constructor with a real one; later calls
// reuse it. The receiver holds a bare pointer to the video panel, which therefore has to outlive
// the device.
bool TMyMediaPlayer::open()
{
    if (!std::exchange(m_deviceMade, true)) {
        m_device = mediaBackend().createPanelPlayer();
        m_device->setFrameReceiver(
            [video = m_video](const QImage& frame) { video->showFrame(frame); });
    }
    return m_device->open(FileName, [this](bool playable) { deviceOpened(playable); });
}

void TMyMediaPlayer::deviceOpened(bool playable)
{
    // Cleared on failure too, so a request to play cannot carry over to a later opening.
    const bool playNow = std::exchange(m_playWhenOpen, false);
    if (playable) {
        takeLength();
        if (playNow)
            play();
    } else {
        // The bar may have been used while the device was reading.
        m_positionTimer.stop();
        MPlaying = false;
        showCannotPlay();
    }
    // Comes last, so that receivers find the buttons, the label and MPlaying already settled.
    Q_EMIT opened(playable);
}

// MPlaying is not set here; positionTick() sets it once the device reports that it is playing.
void TMyMediaPlayer::play()
{
    m_device->play();
    takeLength();
    m_positionTimer.start();
    m_bar->setEnabledButtons(TMediaButtonBar::Pause | TMediaButtonBar::Stop);
}

void TMyMediaPlayer::stopAndRewind()
{
    m_device->stop();
    takeLength();
    m_positionTimer.stop();
    m_device->rewind();
    // The timer is already stopped, so if this changes the value, positionBarChanged() also seeks
    // to 0, which agrees with the rewind before it.
    m_bar->positionBar()->setValue(0);
    m_bar->setEnabledButtons(TMediaButtonBar::Play);
}

void TMyMediaPlayer::pause()
{
    m_device->pauseOrResume();
}

void TMyMediaPlayer::stepBack()
{
    m_device->pauseOrResume();
    if (m_positionTimer.isActive())
        m_positionTimer.stop();
    else
        m_positionTimer.start();
    // Closer to the start than StepBackDistance the difference would be negative, so the step ends
    // at 0.
    m_device->setPosition(qMax(qint64(0), m_device->position() - StepBackDistance));
}

bool TMyMediaPlayer::isFullScreen() const
{
    // The video panel is a window of its own just while it fills the screen, so no separate flag
    // has to be kept in step.
    return m_video->isWindow();
}

void TMyMediaPlayer::toggleFullScreen()
{
    if (!isFullScreen()) {
        QScreen* screen = this->screen();
        m_video->setFocus();
        // Changing the parent hides a widget, which is why both branches call show() afterwards.
        m_video->setParent(nullptr,
                           Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_video->setGeometry(screen->geometry());
        // Out of the panel it no longer inherits the object's cursor.
        m_video->setCursor(cursor());
        m_video->show();
        m_video->activateWindow();
    } else {
        m_video->setParent(this, Qt::Widget);
        m_video->unsetCursor();
        // Has to follow the change of parent, since placeVideoPanel() leaves a full-screen video
        // alone.
        placeVideoPanel();
        m_video->show();
    }
}

void TMyMediaPlayer::hideEvent(QHideEvent* event)
{
    // A full-screen video would stay on top of whatever follows its page.
    if (isFullScreen())
        toggleFullScreen();
    TMediaPanel::hideEvent(event);
}

void TMyMediaPlayer::playClicked()
{
    takeLength();
    m_positionTimer.start();
    MPlaying = true;
    m_bar->setEnabledButtons(TMediaButtonBar::Pause | TMediaButtonBar::Stop);
    m_device->play();
}

void TMyMediaPlayer::pauseClicked()
{
    takeLength();
    // The timer tells the two meanings of the button apart: running, the click pauses; stopped, it
    // resumes. MPlaying ends up false either way, and after a resume the next tick that finds the
    // device playing sets it again.
    if (m_positionTimer.isActive()) {
        m_positionTimer.stop();
        m_device->pause();
    } else {
        m_device->play();
        m_positionTimer.start();
    }
    m_bar->setEnabledButtons(TMediaButtonBar::Play | TMediaButtonBar::Pause |
                             TMediaButtonBar::Stop);
    MPlaying = false;
}

// Unlike stopAndRewind(), this neither rewinds the device nor moves the bar back to 0.
void TMyMediaPlayer::stopClicked()
{
    takeLength();
    m_positionTimer.stop();
    m_device->stop();
    m_bar->setEnabledButtons(TMediaButtonBar::Play);
    MPlaying = false;
}

void TMyMediaPlayer::positionTick()
{
    switch (m_device->state()) {
    // stopAndRewind() and stopClicked() stop the timer themselves, so a stopped device seen here
    // normally means that the clip ran to its end. AutoRewind then starts it over.
    case TMediaPanelPlayer::State::Stopped:
        if (AutoRewind) {
            m_bar->setEnabledButtons(TMediaButtonBar::Play);
            m_video->update();
            m_device->rewind();
            play();
            MPlaying = true;
        }
        break;
    case TMediaPanelPlayer::State::Playing:
        // The timer is running, so positionBarChanged() does not take this move for a seek.
        m_bar->positionBar()->setValue(toBarUnits(m_device->position()));
        MPlaying = true;
        break;
    case TMediaPanelPlayer::State::Closed:
    case TMediaPanelPlayer::State::Paused:
        break;
    }
}

void TMyMediaPlayer::positionBarChanged(int position)
{
    // valueChanged comes from moves made by the code as well as by the user. Seeking on those made
    // during playback would send the device back to the position it has just reported.
    if (!m_positionTimer.isActive())
        m_device->setPosition(position);
}

bool TMyMediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // Taking hold of the bar pauses playback and stops the timer, so that the user's moves count
    // as seeks and no tick pulls the bar away. The pause button then resumes.
    if (watched == m_bar->positionBar() && event->type() == QEvent::FocusIn) {
        m_device->pause();
        m_positionTimer.stop();
    }
    return TMediaPanel::eventFilter(watched, event);
}

// A slider limits its value to its maximum, so a length that is out of date would hold the bar
// short of the true position.
void TMyMediaPlayer::takeLength()
{
    m_bar->positionBar()->setMaximum(toBarUnits(m_device->length()));
}

void TMyMediaPlayer::resizeEvent(QResizeEvent* event)
{
    TMediaPanel::resizeEvent(event);
    placeVideoPanel();
}

void TMyMediaPlayer::placeVideoPanel()
{
    // In full screen the geometry is that of the screen, which a resize of the panel must not
    // disturb.
    if (!isFullScreen())
        m_video->setGeometry(areaAboveBar());
}
