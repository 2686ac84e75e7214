/*
 * Carries one page window from its settings through showing to closing. applyPage fills it, and
 * show() lands in setVisible, which runs beforeShowing, paints a stale background, shows the
 * window and leaves media and the start action to afterFirstFrame. Closing goes through
 * closeEvent, where mayClose lets a fade-out finish and then picks the page that follows.
 * showModal needs attachTo first; otherwise a window without a session just shows and closes
 * plainly.
 */
#include "auto_run_form.h"

#include "action_runner.h"
#include "cursors/cursor_table.h"
#include "object_router.h"
#include "objects/object_kinds.h"
#include "page_background.h"
#include "page_canvas.h"
#include "page_media.h"
#include "page_outline.h"
#include "page_sequence.h"
#include "platform/platform_limits.h"
#include "player_session.h"
#include "storage/border_style.h"
#include "valuenames/value_names.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPalette>

#include <utility>

namespace {

constexpr int PageCursorSlot = 1;

bool releasedOnceClosed(TPageKind kind)
{
    return kind == TPageKind::Splash || kind == TPageKind::Agreement || kind == TPageKind::Security;
}

// A colour-keyed page is see-through wherever its background shows the key
// colour; its objects stay whole.
QRegion colourKeyRegion(const QImage& background, QColor key, const QList<QWidget*>& objects)
{
    const QImage mask = background.createMaskFromColor(key.rgb(), Qt::MaskOutColor);
    QRegion region(QBitmap::fromImage(mask));
    // isVisibleTo() answers for the object as if the page were on screen, so the region comes out
    // right while the page is still hidden.
    for (const QWidget* object : objects)
        if (object->isVisibleTo(object->parentWidget()))
            region += object->geometry();
    return region;
}

} // namespace

TAutoRunForm::TAutoRunForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , fader(*this)
    , m_canvas(new TPageCanvas(this))
    , m_router(std::make_unique<TObjectRouter>(*this))
{
    setObjectName(QStringLiteral("AutoRunForm"));
    setWindowTitle(QStringLiteral("AutoRunForm"));
    resize(DesignedClientWidth, DesignedClientHeight);
    m_canvas->lower();
    connect(m_canvas, &TPageCanvas::clicked, this, &TAutoRunForm::backgroundClicked);
    connect(&stayTimer, &QTimer::timeout, this, [this] {
        // The timer repeats, and a close held back for the fade-out leaves the window open, so it
        // is stopped before it can ask again.
        stayTimer.stop();
        close();
    });
}

TAutoRunForm::~TAutoRunForm() = default;

void TAutoRunForm::applyPage(const A_CForm& record, const TPageFrame& frame)
{
    page = record;
    page.Window = this;
    setWindowTitle(windowTitleText(frame.Caption));
    resize(windowExtent(frame.Width), windowExtent(frame.Height));
    applyBorderStyle(*this, record.BorderStyle);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(record.BackColor));
    setPalette(colours);
    setToolTip(record.CursorShowHint ? record.CursorHint : QString());
    m_backgroundStale = true;
    if (!isHidden())
        paintStaleBackground();
}

void TAutoRunForm::attachTo(TPlayerSession& session)
{
    m_session = &session;
}

bool TAutoRunForm::isMainPage() const
{
    // The constructor gives each window this name, so a window counts as the main page until its
    // object name is changed.
    return objectName() == QLatin1String("AutoRunForm");
}

TPageKind TAutoRunForm::kind() const
{
    return pageKindOf(page.TabName);
}

QList<QWidget*> TAutoRunForm::pageObjects() const
{
    QList<QWidget*> objects;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == m_canvas)
            continue;
        // Pictures are left out, so they get no key filter from setKeyPreview and do not stay
        // whole on a colour-keyed page.
        const TObjectKind objectKind = kindOf(*widget);
        if (objectKind != kindNone && objectKind != kindPicture)
            objects.append(widget);
    }
    return objects;
}

void TAutoRunForm::setVisible(bool visible)
{
    if (!visible)
        m_afterFirstFrame.disarm();
    // Hiding, a window already on screen, one without a session and a nested call from within
    // beforeShowing all take the plain path. Without the last check, a show during the start-up
    // sequence would start the preparation again.
    if (!visible || isVisible() || !m_session || m_inShowProcessing) {
        if (visible)
            paintStaleBackground();
        QWidget::setVisible(visible);
        return;
    }
    m_inShowProcessing = true;
    beforeShowing();
    m_inShowProcessing = false;
    if (m_session->hasEnded())
        return;
    // Not before: the pages of the start-up sequence show first.
    paintStaleBackground();
    fader.prepareFadeIn();
    QWidget::setVisible(true);
    // Media systems and the start action (a sound, often) take their time:
    // the page is on screen first.
    m_afterFirstFrame.arm([this] { afterFirstFrame(); });
}

void TAutoRunForm::beforeShowing()
{
    NextPage.clear();
    QuitAll = false;
    wrongSubmissions.clear();
    usePageCursor();
    if (!m_session->startupSequenceRun) {
        // Set before the sequence runs, so that pages shown by it do not start it again. The first
        // page shown in the run uses up the flag, even when it is not the main page.
        m_session->startupSequenceRun = true;
        if (isMainPage())
            runStartupSequence(*m_session);
    }
    fader.prepareFadeOut();
    m_router->routeObjects();
    preparePageMedia(*this);
    setKeyPreview(m_session->previewMode() || continuesOnClick());
    const TPageKind pageKind = kind();
    if ((pageKind == TPageKind::Splash || pageKind == TPageKind::Exit) && page.Staytime > 0) {
        stayTimer.setInterval(timerIntervalOfSeconds(page.Staytime));
        stayTimer.start();
    }
}

void TAutoRunForm::afterFirstFrame()
{
    if (m_session->hasEnded())
        return;
    startPageMedia(*this);
    TActionRequest start;
    start.action = page.StartAction;
    start.target = page.Files;
    start.origin = TActionOrigin::PageStart;
    start.soundPlayer = &startSoundPlayer;
    start.closeFlag = textToTruth(page.Closeb);
    start.parameter = page.Parameter;
    runAction(*this, start);
    // The start action may have closed or hidden the page, which then must not begin to fade in.
    if (isVisible())
        fader.startFadeIn();
}

void TAutoRunForm::usePageCursor()
{
    if (page.CursorFile.isEmpty() ||
        !applicationCursors().load(PageCursorSlot, m_session->filePath(page.CursorFile))) {
        unsetCursor();
        return;
    }
    applicationCursors().use(PageCursorSlot, *this);
}

void TAutoRunForm::showModal()
{
    m_inModalLoop = true;
    setWindowModality(Qt::ApplicationModal);
    show();
    // setVisible shows nothing when the run ends during preparation. Waiting then would hang, as
    // neither signal that quits the loop would come.
    if (isVisible() && !m_session->hasEnded()) {
        QEventLoop loop;
        connect(this, &TAutoRunForm::closed, &loop, &QEventLoop::quit);
        connect(m_session, &TPlayerSession::ended, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_inModalLoop = false;
    // When the run's end broke the loop, the window may still be on screen, and it keeps its
    // modality.
    if (!isVisible())
        setWindowModality(Qt::NonModal);
}

void TAutoRunForm::bringBack()
{
    if (m_inShowProcessing)
        return; // it is about to show anyway
    if (!isVisible()) {
        show();
        return;
    }
    fader.fadeInOnReturn();
    raise();
    activateWindow();
}

void TAutoRunForm::closeEvent(QCloseEvent* event)
{
    if (!m_session) {
        event->accept();
        Q_EMIT closed();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    stayTimer.stop();
    Q_EMIT closed();
    const TPageKind pageKind = kind();
    if (!m_session->previewMode() && !Accepted &&
        (pageKind == TPageKind::Agreement || pageKind == TPageKind::Security))
        m_session->end();
    // While showModal waits, it still uses this window after the loop, so the window is not
    // released here.
    if (releasedOnceClosed(pageKind) && !m_inModalLoop)
        m_session->release(*this);
}

bool TAutoRunForm::mayClose()
{
    stopPageMedia(*this);
    // With a fade-out, close() comes through here once per step and is refused until the opacity
    // reaches 0. The choice of the next page below is therefore made only after the last step.
    if (fader.holdsCloseBack())
        return false;
    if (m_session->previewMode())
        return true;
    TAutoRunForm* next = NextPage.isEmpty() ? nullptr : m_session->pageWindowByName(NextPage);
    // Outside the preview the main window refuses each close: it opens the next page over itself,
    // or ends the run once the exit procedure agrees. A NextPage that matches no window does
    // neither.
    if (isMainPage()) {
        if (next)
            showModeless(*next);
        else if (NextPage.isEmpty() && runExitProcedure(*m_session))
            m_session->end();
        return false;
    }
    // A next page wins over the return to the main page. Without one, a Sub page returns unless
    // QuitAll is set, whatever ExitConfirmed says; other kinds return unless they are the Exit
    // page or either flag is set.
    if (next)
        showModeless(*next);
    else if (kind() == TPageKind::Sub ? !QuitAll
                                      : !(kind() == TPageKind::Exit || ExitConfirmed || QuitAll))
        returnToMainPage(*m_session);
    return true;
}

bool TAutoRunForm::continuesOnClick() const
{
    const TPageKind pageKind = kind();
    return (pageKind == TPageKind::Splash || pageKind == TPageKind::Exit) && page.ClickContinue;
}

void TAutoRunForm::keyPressEvent(QKeyEvent* event)
{
    if (m_session && (m_session->previewMode() || continuesOnClick())) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TAutoRunForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_keyPreview && event->type() == QEvent::KeyPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TAutoRunForm::setKeyPreview(bool on)
{
    m_keyPreview = on;
    // Runs at each showing. Qt keeps a filter installed twice on an object only once, so repeated
    // showings do not add up.
    for (QWidget* object : pageObjects())
        if (on)
            object->installEventFilter(this);
        else
            object->removeEventFilter(this);
}

void TAutoRunForm::backgroundClicked()
{
    // In the preview a click closes only a window without a parent; in the player it closes only
    // splash and exit pages that continue on click.
    const bool closes =
        m_session && (m_session->previewMode() ? !parentWidget() : continuesOnClick());
    if (!closes)
        return;
    fader.fadeInTimer.stop();
    close();
}

void TAutoRunForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A page that shows gets the resize event it missed while hidden.
    if (m_canvas->size() == size())
        return;
    m_backgroundStale = true;
    if (!isHidden())
        paintStaleBackground();
}

// Pages are read long before they show, most never do: their backgrounds
// are painted when they are about to.
void TAutoRunForm::paintStaleBackground()
{
    // Clearing the flag here lets several changes made while hidden cost one painting.
    if (std::exchange(m_backgroundStale, false))
        repaintBackground();
}

void TAutoRunForm::repaintBackground()
{
    m_canvas->setGeometry(rect());
    m_canvas->setImage(
        paintPageBackground(size(), backgroundSettingsOf(page, backImage.Picture.image())));
    // Must follow setImage: the colour key is looked up in the canvas's new image.
    applyOutline();
}

void TAutoRunForm::applyOutline()
{
    std::optional<QRegion> region = pageOutline(size(), page.FormShape, page.NumPoints);
    if (page.TransparentColor) {
        const QRegion keyed =
            colourKeyRegion(m_canvas->image(), toQColor(page.TransparentColorValue), pageObjects());
        // With both a shape and a key colour only their overlap stays, so objects outside the
        // shape are cut off too.
        region = region ? *region & keyed : keyed;
    }
    if (!region)
        return;
    // An empty region, as from a page wholly in the key colour with no visible objects, leaves the
    // window unmasked.
    if (region->isEmpty())
        clearMask();
    else
        setMask(*region);
}
