#include "edit_form.h"

#include "controls/picture_control.h"
#include "design_core/design_context.h"
#include "design_core/designer_icon.h"
#include "design_core/object_properties.h"
#include "design_glass.h"
#include "objects/component_text.h"
#include "objects/object_factory.h"
#include "platform/platform_limits.h"
#include "player/page_background.h"
#include "player/page_outline.h"
#include "project/page_name_lists.h"
#include "resizer.h"
#include "services/sound_service.h"
#include "storage/border_style.h"
#include "storage/page_record.h"
#include "surface_commands.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

namespace {

// The two picture controls as a new page stores them.
const QByteArray backImageText = "object BackImage: TImage\r\n"
                                 "  Left = 0\r\n  Top = 0\r\n  Width = 105\r\n  Height = 105\r\n"
                                 "end\r\n";
const QByteArray pageIconImageText = "object PageIconImage: TImage\r\n"
                                     "  Left = 0\r\n  Top = 0\r\n  Width = 32\r\n  Height = 32\r\n"
                                     "  Visible = False\r\nend\r\n";

// A picture control from its text, as a hidden child: the design window
// paints the pictures itself.
TImage* pictureControl(const QByteArray& text, QWidget& parent)
{
    std::unique_ptr<QWidget> read = readComponentText(text);
    auto* image = qobject_cast<TImage*>(read.get());
    Q_ASSERT(image);
    read.release();
    image->setParent(&parent);
    image->hide();
    return image;
}

// Kinds whose frame plays the object's enter sound however they arrived;
// media players and slide shows only when they did not come by a click.
bool playsEnterSound(TObjectKind kind, TObjectArrival arrival)
{
    switch (kind) {
    case kindLabel:
    case kindButton:
    case kindImageButton:
    case kindImage:
    case kindALabel:
    case kindALinkLabel:
    case kindText:
    case kindScrollText:
    case kindMemo:
    case kindRichText:
    case kindEdit:
    case kindCheckBox:
    case kindRadioButton:
    case kindBevel:
        return true;
    case kindMediaPlayer:
    case kindSlideShow:
        return arrival != TObjectArrival::Clicked;
    default:
        return false;
    }
}

TFrameSound frameSoundOf(const QWidget& object, TObjectArrival arrival)
{
    if (!playsEnterSound(kindOf(object), arrival))
        return {};
    return {true, objectPropertyText(object, QStringLiteral("SoundType")),
            objectPropertyIsTrue(object, QStringLiteral("Sound"))};
}

} // namespace

QList<QPoint> gridPoints(QSize surface, int gridX, int gridY)
{
    QList<QPoint> points;
    if (gridX <= 0 || gridY <= 0)
        return points;
    for (int j = 0; j <= surface.height() / gridY; ++j)
        for (int i = 0; i <= surface.width() / gridX; ++i)
            points.append(QPoint(i * gridX, j * gridY));
    return points;
}

TEditForm::TEditForm(A_CForm& page, const TDesignContext& context, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_context(context)
    , m_backImage(pictureControl(backImageText, *this))
    , m_pageIconImage(pictureControl(pageIconImageText, *this))
    , m_resizer(new TResizer(*this, context))
{
    m_glass = new TDesignGlass(*this);
    m_resizer->setGrabLayer(*m_glass);
    setObjectName(QStringLiteral("EditForm"));
    m_frame.Width = createdSize.width();
    m_frame.Height = createdSize.height();
    m_frame.BackColor = page.BackColor;
    resize(createdSize);
    m_glass->setGeometry(rect());
    applyBorderStyle();
    m_resizer->boundsChanged = [this](const std::vector<TBoundsChange>& changes) {
        record(new TBoundsCommand(*this, changes));
    };
    connect(m_resizer, &TResizer::moved, this, &TEditForm::selectionChanged);
    connect(m_resizer, &TResizer::outlinesChanged, m_glass,
            qOverload<const QRect&>(&QWidget::update));
    applySettings();
}

TEditForm::~TEditForm() = default;

QList<QWidget*> TEditForm::selectedObjects() const
{
    return m_resizer->selectedObjects();
}

void TEditForm::applyFrame(const TPageFrame& frame)
{
    m_frame = frame;
    setWindowTitle(frame.Caption);
    resize(windowExtent(frame.Width), windowExtent(frame.Height));
    m_glass->setGeometry(rect());
    update();
}

TPageFrame TEditForm::frame() const
{
    TPageFrame current = m_frame;
    current.Caption = windowTitle();
    // A stored size beyond the bounds is written back as read until the page
    // takes another.
    current.Width = width() == windowExtent(m_frame.Width) ? m_frame.Width : width();
    current.Height = height() == windowExtent(m_frame.Height) ? m_frame.Height : height();
    return current;
}

void TEditForm::takeBackImage(const TImage& image)
{
    m_backImage->Picture = image.Picture;
    m_backImage->AutoSize = image.AutoSize;
    m_backImage->Stretch = image.Stretch;
    m_backImage->Center = image.Center;
    m_backImage->resize(image.size());
    update();
}

void TEditForm::setPageIcon(const TPicture& icon)
{
    m_pageIconImage->Picture = icon;
    setWindowIcon(icon.isEmpty() ? designerIcon() : QIcon(QPixmap::fromImage(icon.image())));
    Q_EMIT pageIconChanged();
}

QImage TEditForm::windowIconImage() const
{
    if (m_pageIconImage->Picture.isEmpty())
        return designerIconImage();
    return m_pageIconImage->Picture.image();
}

QImage TEditForm::plainImage()
{
    // The glass paints the grabs: they go with it.
    const bool glassShown = !m_glass->isHidden();
    m_glass->hide();
    m_paintsGrid = false;
    const QImage image = grab().toImage();
    m_paintsGrid = true;
    m_glass->setVisible(glassShown);
    return image;
}

void TEditForm::applySettings()
{
    m_resizer->showSettings();
    applyShape();
    update();
}

void TEditForm::attachObject(QWidget& object, TObjectArrival arrival)
{
    if (object.parentWidget() != this)
        object.setParent(this);
    const QString commentName = commentNameOf(object);
    m_resizer->registerObject(object, commentName, frameSoundOf(object, arrival));
    // A read page's name lists come with it.
    if (arrival != TObjectArrival::Read)
        joinNameList(m_page, kindOf(object), commentName);
    bringGlassToFront();
}

void TEditForm::followObject(QWidget& object)
{
    if (TMover* frame = m_resizer->frameOf(&object)) {
        frame->hintTitle = commentNameOf(object);
        m_resizer->setObjectBounds(object, object.geometry());
    }
}

void TEditForm::detachObject(QWidget& object)
{
    if (m_hovered && m_hovered->object == &object)
        m_hovered = nullptr;
    leaveNameList(m_page, kindOf(object), commentNameOf(object));
    m_resizer->unregisterObject(object);
    object.setParent(nullptr);
    Q_EMIT selectionChanged();
}

QWidget* TEditForm::createObject(int kind, QPoint point)
{
    TObjectFactorySettings settings;
    if (m_context.settings)
        settings.grid = TDesignGrid(m_context.settings->GridX, m_context.settings->GridY);
    QWidget* object = TObjectFactory(settings).create(kind, point, *this);
    if (!object)
        return nullptr;
    record(new TPlaceObjectCommand(*this, *object, TObjectArrival::Clicked));
    m_resizer->selectOnly(m_resizer->frameOf(object));
    return object;
}

void TEditForm::record(QUndoCommand* command)
{
    if (m_context.undoStack) {
        m_context.undoStack->push(command);
        return;
    }
    command->redo();
    delete command;
}

void TEditForm::paintEvent(QPaintEvent*)
{
    QImage surface =
        paintPageBackground(size(), backgroundSettingsOf(m_page, m_backImage->Picture.image()));
    const TDesignerSettings* settings = m_context.settings;
    if (settings && settings->DisplayGrid && m_paintsGrid) {
        const QRgb dot = toQColor(settings->GridColor).rgb();
        for (const QPoint& point : gridPoints(size(), settings->GridX, settings->GridY))
            if (surface.rect().contains(point))
                surface.setPixel(point, dot);
    }
    QPainter(this).drawImage(0, 0, surface);
}

void TEditForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_glass->setGeometry(rect());
    applyShape();
}

// A page window is removed by deleting its page, never by closing it.
void TEditForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// Whatever joins the window (objects read or dropped) goes below the glass.
// The glass paints the grabs, so they never join the window.
void TEditForm::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->added() && m_glass && event->child() != m_glass && event->child()->isWidgetType())
        bringGlassToFront();
}

void TEditForm::applyPageLook()
{
    applyShape();
    applyBorderStyle();
}

void TEditForm::applyShape()
{
    if (const std::optional<QRegion> outline =
            pageOutline(size(), m_page.FormShape, m_page.NumPoints))
        setMask(*outline);
}

// The frame and title-bar buttons go into the window's hints while it keeps
// its type: a design window inside the design area stays a child there (and
// has no scrolling of its own to switch off).
void TEditForm::applyBorderStyle()
{
    const Qt::WindowFlags hints =
        borderStyleNamed(m_page.BorderStyle).windowFlags() & ~Qt::WindowType_Mask;
    const Qt::WindowFlags flags = windowType() | hints;
    if (flags == windowFlags())
        return;
    const bool shown = !isHidden();
    setWindowFlags(flags);
    if (shown)
        show();
}

// While the window is hidden its order shows nowhere (nothing paints it,
// no mouse reaches it): the glass goes on top once, when it is shown. A
// page being read stays hidden while its objects join it.
void TEditForm::bringGlassToFront()
{
    if (m_joiningBatches > 0 || !isVisible()) {
        m_glassBelowTop = true;
        return;
    }
    m_glassBelowTop = false;
    m_glass->raise();
}

void TEditForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_glassBelowTop)
        bringGlassToFront();
}

TObjectsJoining::TObjectsJoining(TEditForm& form)
    : m_form(&form)
{
    ++form.m_joiningBatches;
}

TObjectsJoining::~TObjectsJoining()
{
    if (!m_form || --m_form->m_joiningBatches > 0 || !m_form->m_glassBelowTop)
        return;
    m_form->bringGlassToFront();
}

// A press on a grab belongs to the grab whatever the button; only the left
// one resizes. A press with no other button held starts afresh: a release
// the glass never saw (the context menu took it) leaves nothing behind.
void TEditForm::glassPress(QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    if (event.buttons() == event.button())
        m_pressedGrab = -1;
    if (m_pressedGrab >= 0)
        return;
    if (const TSizer* grab = m_resizer->grabAt(point)) {
        m_pressedGrab = grab->index();
        if (event.button() == Qt::LeftButton)
            m_resizer->grabMousePress(point);
        return;
    }
    if (TMover* frame = m_resizer->frameAt(point)) {
        m_pressedOnFrame = true;
        m_resizer->frameMousePress(*frame, event.button(), event.modifiers(), point);
        return;
    }
    m_pressedOnFrame = false;
    m_resizer->clearSelection();
    m_bandActive = true;
    m_bandStart = point;
    m_band = {point.x(), point.y(), point.x(), point.y()};
    m_glass->update();
}

void TEditForm::glassMove(QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    if (event.buttons() == Qt::NoButton) {
        hoverAt(point);
        return;
    }
    if (m_pressedGrab >= 0) {
        if (event.buttons() & Qt::LeftButton)
            m_resizer->grabMouseMove(m_pressedGrab, point);
        return;
    }
    if (m_pressedOnFrame) {
        m_resizer->frameMouseMove(point);
        return;
    }
    if (!m_bandActive)
        return;
    const QRect before = m_band.toRect().adjusted(-1, -1, 2, 2);
    m_band = normalised({m_bandStart.x(), m_bandStart.y(), point.x(), point.y()});
    m_glass->update(before | m_band.toRect().adjusted(-1, -1, 2, 2));
}

void TEditForm::glassRelease(QMouseEvent& event)
{
    if (m_pressedGrab >= 0) {
        if (event.buttons() == Qt::NoButton)
            m_pressedGrab = -1;
        if (event.button() == Qt::LeftButton)
            m_resizer->grabMouseRelease();
        return;
    }
    if (m_pressedOnFrame) {
        m_pressedOnFrame = false;
        m_resizer->frameMouseRelease(event.button(), event.modifiers());
        return;
    }
    const int tool = m_context.paletteTool ? m_context.paletteTool() : 0;
    const bool bandWasActive = m_bandActive;
    m_bandActive = false;
    m_glass->update();
    if (tool != 0 && event.button() == Qt::LeftButton) {
        createObject(tool, event.position().toPoint());
        if (m_context.toolUsed)
            m_context.toolUsed();
    } else if (bandWasActive) {
        m_resizer->selectByBand(m_band);
    }
    Q_EMIT selectionChanged();
}

// The mouse entering a frame: its hint, its enter sound, and the move
// cursor over a selected object. Over a grab the cursor tells which way
// it resizes, and the frame the mouse was in stays the one it is in.
void TEditForm::hoverAt(QPoint point)
{
    if (const TSizer* grab = m_resizer->grabAt(point)) {
        m_glass->setCursor(grab->cursor());
        return;
    }
    TMover* frame = m_resizer->frameAt(point);
    m_glass->setCursor(frame && frame->selected ? Qt::SizeAllCursor : Qt::ArrowCursor);
    if (frame == m_hovered)
        return;
    m_hovered = frame;
    if (!frame)
        return;
    frame->hint = TResizer::enterHint(*frame);
    const bool designSound = m_context.settings && m_context.settings->DesignSound;
    if (designSound && frame->sound.SoundEnabel)
        soundService().playBuiltIn(frame->sound.SoundType);
}

TEditForm* editFormOf(const A_CForm& page)
{
    return qobject_cast<TEditForm*>(page.Window.data());
}
