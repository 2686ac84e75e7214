/*
 * Steps through the image files of one folder, by timer or by button, and hands each decoded
 * picture to a transition view. Both routes move m_index, refresh the buttons and lead to
 * showPicture(), which picks the transition and starts it; the manual moves also stop the timer.
 * loadList() fills the list together with its folder and sets the index to -1, so that the next
 * step forward lands on the first picture. The view sits inside a black panel but becomes a window
 * of its own for full screen, so placeParts() checks m_fullScreen before resizing it.
 */
#include "my_slide_show.h"

#include "platform/platform_limits.h"
#include "platform/stored_path.h"
#include "services/message_service.h"
#include "slide_show_bar.h"
#include "transitions/pic_show.h"
#include "transitions/transition_effects.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QToolButton>

namespace {

TPicShowBackground backgroundLayoutOf(TBackImageStyle style)
{
    switch (style) {
    case bmpNone:
        return TPicShowBackground::None;
    case bmpTiled:
        return TPicShowBackground::Tiled;
    case bmpStretched:
        return TPicShowBackground::Stretched;
    case bmpCentered:
        return TPicShowBackground::Centered;
    }
    // Reached when the value matches none of the enumerators, as a number cast to the enum can.
    return TPicShowBackground::Tiled;
}

QStringList pictureFileFilters()
{
    QStringList filters;
    // The patterns follow the image plugins Qt finds at run time: a format "png" gives "*.png".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    return filters;
}

QWidget* blackPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    panel->setPalette(palette);
    // A child widget does not paint its palette's window colour unless this is on.
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

// The view is created as a child of m_picturePanel, so the class must keep declaring
// m_picturePanel before m_picShow.
TMySlideShow::TMySlideShow(QWidget* parent)
    : TMediaPanel(QStringLiteral("SlideShow"), parent)
    , m_picturePanel(blackPanel(this))
    , m_picShow(new TPicShow(m_picturePanel))
    , m_bar(new TSlideShowBar(this))
{
    Font.Color = clRed;
    captionLabel()->setParent(m_picturePanel);
    captionLabel()->move(2, 2);
    captionLabel()->raise();
    setControlBar(m_bar);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TMySlideShow::tick);
    connect(m_picShow, &TPicShow::doubleClicked, this, &TMySlideShow::toggleFullScreen);
    connect(m_bar->playButton(), &QToolButton::clicked, this, &TMySlideShow::start);
    connect(m_bar->firstButton(), &QToolButton::clicked, this, &TMySlideShow::first);
    connect(m_bar->previousButton(), &QToolButton::clicked, this, &TMySlideShow::previous);
    connect(m_bar->nextButton(), &QToolButton::clicked, this, &TMySlideShow::next);
    connect(m_bar->lastButton(), &QToolButton::clicked, this, &TMySlideShow::last);
    connect(m_bar->fullScreenButton(), &QToolButton::clicked, this,
            &TMySlideShow::toggleFullScreen);
    TMySlideShow::Loaded();
}

void TMySlideShow::Loaded()
{
    captionLabel()->setText(PicPath.isEmpty() ? QStringLiteral("SlideShow") : PicPath);
    TMediaPanel::Loaded();
    // In full screen the view is a separate window, and VisibleP speaks for its place in the
    // panel.
    if (!m_fullScreen)
        m_picShow->setVisible(VisibleP);
    m_timer.setInterval(timerInterval(Interval));
    applySceneInPanel();
    placeParts();
    updateButtons();
}

void TMySlideShow::setStyleName(const QString& name)
{
    StyleName = name;
    // A result of 0 means the name is unknown; Style then keeps its number although StyleName has
    // changed.
    if (const int number = transitionNumber(name))
        Style = number;
}

void TMySlideShow::prepareForPage(const QString& baseFolder)
{
    m_picShow->setCursor(cursor());
    if (!PicPath.isEmpty()) {
        const std::optional<QString> found = resolveConfinedStoredPath(baseFolder, PicPath);
        const QString folder = found.value_or(QString()) + u'/';
        // Testing `found` is essential: without a result `folder` is just "/", which is a
        // directory on many systems.
        if (found && QFileInfo(folder).isDir()) {
            PicPath = folder;
            loadList(PicPath);
            // A picture that is a link out of the disc is not shown.
            m_pictures.removeIf([&](const QString& name) {
                return !pathConfinedTo(baseFolder, m_folder + name);
            });
            // Has to follow the removal, since the buttons depend on how many pictures are left.
            updateButtons();
            if (Play)
                start();
        } else {
            PicPath.clear();
            updateButtons();
        }
    }
    // Files in the keyed format keep only the name of the transition.
    if (Style < 1 || Style > TransitionEffectCount)
        setStyleName(StyleName);
    captionLabel()->setText(PicPath.isEmpty() ? QStringLiteral("SlideShow") : PicPath);
    captionLabel()->hide();
    m_picShow->show();
}

void TMySlideShow::loadList(const QString& folder)
{
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    if (!QFileInfo(path).isDir())
        return;
    // The entries are bare file names, so each must be joined with m_folder before it is opened.
    const QStringList files =
        QDir(path).entryList(pictureFileFilters(), QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty()) {
        messageService().show(
            path + QStringLiteral("\n\rdoes not contain any supported image file"),
            QStringLiteral("Warning"), TMessageIcon::Warning, TMessageButtons::Ok);
        return;
    }
    m_pictures = files;
    m_folder = path;
    // Both tick() and next() add one before showing, so -1 leads to picture 0. The buttons are
    // left to the caller to refresh.
    m_index = -1;
}

void TMySlideShow::start()
{
    // No picture is shown here: the first one comes after a whole interval. Calling this on a
    // running timer begins the interval anew.
    m_timer.start(timerInterval(Interval));
    m_bar->playButton()->setChecked(true);
}

void TMySlideShow::stop()
{
    stopTimer();
}

void TMySlideShow::stopTimer()
{
    m_timer.stop();
    // setChecked() does not emit clicked(), so this cannot set off start() again.
    m_bar->playButton()->setChecked(false);
}

void TMySlideShow::first()
{
    if (m_pictures.isEmpty())
        return;
    stopTimer();
    m_index = 0;
    updateButtons();
    // A lone picture is not shown again by "first".
    if (m_pictures.size() > 1)
        showPicture();
}

void TMySlideShow::previous()
{
    if (m_pictures.isEmpty())
        return;
    stopTimer();
    // Wraps backwards: with 5 pictures, index 0 or -1 goes to 4, and 3 goes to 2. The button is
    // disabled at index 0 or below, so the wrap serves calls such as those from
    // runMediaOperation().
    m_index = m_index <= 0 ? static_cast<int>(m_pictures.size()) - 1 : m_index - 1;
    updateButtons();
    showPicture();
}

void TMySlideShow::next()
{
    if (m_pictures.isEmpty())
        return;
    stopTimer();
    // Stops at the end, unlike tick(): with 5 pictures, -1 goes to 0, while 4 stays 4 and that
    // picture is shown again.
    m_index = std::min(m_index + 1, static_cast<int>(m_pictures.size()) - 1);
    updateButtons();
    showPicture();
}

void TMySlideShow::last()
{
    if (m_pictures.isEmpty())
        return;
    stopTimer();
    m_index = static_cast<int>(m_pictures.size()) - 1;
    updateButtons();
    showPicture();
}

void TMySlideShow::tick()
{
    // Stopped while the picture is read and restarted at the end, so the time spent decoding is
    // not taken from the next interval. An empty list returns early and leaves the timer off.
    m_timer.stop();
    // A transition still running gets another interval to finish.
    if (!m_picShow->isBusy()) {
        const int count = static_cast<int>(m_pictures.size());
        if (count == 0)
            return;
        // Wraps to the start: with 5 pictures, 3 goes to 4 and 4 goes to 0.
        m_index = m_index + 1 < count ? m_index + 1 : 0;
        updateButtons();
        showPicture();
    }
    m_timer.start(timerInterval(Interval));
}

// Needs m_index to lie within the list, as at() does not accept -1; every caller sets the index
// first.
void TMySlideShow::showPicture()
{
    const QString name = m_pictures.at(m_index);
    QImageReader reader(m_folder + name);
    // Turns the picture as the orientation stored in its metadata asks, which the reader does not
    // do by default.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    m_picShow->stop();
    chooseStyle();
    m_bar->namePanel()->setText(name);
    // The counter is one-based: index 0 of 5 reads "1/5". Name and counter move on even when the
    // file turns out to be unreadable.
    m_bar->counterPanel()->setText(QString::number(m_index + 1) + u'/' +
                                   QString::number(m_pictures.size()));
    // An unreadable file leaves the picture before it on show.
    if (!picture.isNull()) {
        m_picShow->Style = Style;
        m_picShow->Step = Step;
        m_picShow->Delay = Delay;
        m_picShow->Reverse = Reverse;
        m_picShow->ExactTiming = ExactTiming;
        m_picShow->setPicture(picture);
        m_picShow->execute();
    }
    Q_EMIT pictureShown(m_index);
}

void TMySlideShow::chooseStyle()
{
    // The upper bound of bounded() is exclusive, so the added 1 lets the last effect be drawn;
    // numbers start at 1. A mode other than Random or Turn leaves Style alone.
    if (ShowMode == QLatin1String("Random"))
        Style = QRandomGenerator::global()->bounded(1, TransitionEffectCount + 1);
    else if (ShowMode == QLatin1String("Turn") && Style < TransitionEffectCount)
        ++Style;
}

void TMySlideShow::updateButtons()
{
    const int count = static_cast<int>(m_pictures.size());
    const bool usable = count > 0 && !Design;
    for (QWidget* part :
         {static_cast<QWidget*>(m_bar), m_picturePanel,
          static_cast<QWidget*>(m_bar->counterPanel()), static_cast<QWidget*>(m_bar->namePanel())})
        part->setEnabled(usable);
    const bool several = count > 1 && !Design;
    // Index -1 counts as the start. With 5 pictures, -1 or 0 enables next and last but not first
    // and previous; index 4 does the reverse. A single picture enables none of the four.
    const bool atStart = m_index <= 0;
    const bool atEnd = m_index >= count - 1;
    m_bar->playButton()->setEnabled(several);
    m_bar->firstButton()->setEnabled(several && !atStart);
    m_bar->previousButton()->setEnabled(several && !atStart);
    m_bar->nextButton()->setEnabled(several && (atStart || !atEnd));
    m_bar->lastButton()->setEnabled(several && (atStart || !atEnd));
    if (Design)
        m_bar->fullScreenButton()->setEnabled(false);
}

void TMySlideShow::toggleFullScreen()
{
    if (!m_fullScreen) {
        m_fullScreen = true;
        // Must be read before setWindowFlags(), which hides the widget; leaving full screen
        // restores this value.
        m_shownBeforeFullScreen = m_picShow->isVisible();
        // Changes a copy of the scene. Nothing is saved for the way back, because
        // applySceneInPanel() rebuilds the panel's look from the settings.
        TPicShowScene scene = m_picShow->scene();
        scene.backLayout = TPicShowBackground::None;
        scene.fit.autoSize = false;
        scene.fit.center = true;
        m_picShow->setScene(scene);
        m_picShow->setToolTip(QString());
        m_picShow->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // Covers the whole virtual desktop, which may span several screens.
        m_picShow->setGeometry(screen()->virtualGeometry());
        m_picShow->show();
        m_picShow->raise();
        m_picShow->activateWindow();
        m_picShow->setFocus();
        return;
    }
    // Cleared before placeParts(), which would otherwise leave the view at its full-screen size.
    m_fullScreen = false;
    // Makes the view a child of the picture panel again and hides it, hence the setVisible()
    // below.
    m_picShow->setWindowFlags(Qt::Widget);
    placeParts();
    applySceneInPanel();
    m_picShow->setVisible(m_shownBeforeFullScreen);
    captionLabel()->raise();
}

void TMySlideShow::runMediaOperation(TMediaOperation operation)
{
    switch (operation) {
    case TMediaOperation::Play:
        start();
        break;
    case TMediaOperation::Stop:
    case TMediaOperation::Pause:
        stop();
        break;
    case TMediaOperation::Previous:
        previous();
        break;
    case TMediaOperation::Next:
        next();
        break;
    case TMediaOperation::FirstBack:
        // first() stops the timer when there are pictures, so start() has to come second.
        first();
        start();
        break;
    case TMediaOperation::LastStep:
        last();
        break;
    case TMediaOperation::FullScreen:
        if (!PicPath.isEmpty())
            toggleFullScreen();
        break;
    }
}

void TMySlideShow::applySceneInPanel()
{
    // Starts from the current scene so that fields not set here keep their values.
    TPicShowScene scene = m_picShow->scene();
    scene.backColor = toQColor(BackColor);
    scene.backImage = BackImage.image();
    scene.backLayout = backgroundLayoutOf(BackImageStyle);
    applyDisplayStyle(scene.fit, ImageStyle);
    m_picShow->setScene(scene);
}

void TMySlideShow::placeParts()
{
    m_picturePanel->setGeometry(areaAboveBar());
    // A full-screen view is placed in screen coordinates, so resizing the panel must not touch it.
    if (!m_fullScreen)
        m_picShow->setGeometry(m_picturePanel->rect());
}

void TMySlideShow::resizeEvent(QResizeEvent* event)
{
    TMediaPanel::resizeEvent(event);
    placeParts();
}
