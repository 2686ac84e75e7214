/*
 * Tracks one frame per object and turns mouse input into a selection and into new object bounds. A
 * press marks the selected, unlocked frames and notes their bounds; mouse moves recompute each
 * marked frame's target from those bounds; the release gathers the real changes and passes them to
 * commit(). Objects keep their geometry until then, and only the outlines follow the mouse.
 * Selection and lock changes end in updateGrabs(), which makes the grabs match the flags. The
 * frame list doubles as stacking order, so lookups run from its back.
 */
#include "resizer.h"

#include "objects/object_kinds.h"

#include <QRegion>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

QLatin1String classNameOf(const QWidget& object)
{
    return QLatin1String(object.metaObject()->className());
}

// Bounds at 10,20 sized 100 by 50 with the separator ";" give "Origin: 10,20;Size: 100x50".
QString originAndSize(const QRect& bounds, const QString& separator)
{
    return QStringLiteral("Origin: %1,%2%3Size: %4x%5")
        .arg(bounds.left())
        .arg(bounds.top())
        .arg(separator)
        .arg(bounds.width())
        .arg(bounds.height());
}

// The lock wins over the count: with three frames selected and one of them locked, that one is
// Locked and the other two are OneOfSeveral. The count is passed in so that a caller going through
// many frames takes it only once.
TSelectionKind selectionKindAmong(const TMover& frame, int selectedCount)
{
    if (frame.locked)
        return TSelectionKind::Locked;
    return selectedCount == 1 ? TSelectionKind::Single : TSelectionKind::OneOfSeveral;
}

} // namespace

// What changed grabs leave to repaint on the grab layer, asked for once:
// each grab's square while few change, else one rectangle round them all,
// since joining a region of thousands of squares costs more than
// repainting what they span.
class TGrabRepaint {
public:
    explicit TGrabRepaint(QWidget& layer)
        : m_layer(layer)
    {
    }
    // The repaint is asked for here, so an instance has to live through the whole change it
    // collects. With nothing added it asks for nothing.
    ~TGrabRepaint()
    {
        if (m_count > fewSquares)
            m_layer.update(m_bounds);
        else if (m_count > 0)
            m_layer.update(m_squares);
    }
    TGrabRepaint(const TGrabRepaint&) = delete;
    TGrabRepaint& operator=(const TGrabRepaint&) = delete;

    void add(const QRect& square)
    {
        // The rectangle grows with each square, but the region stops at the limit and is
        // incomplete beyond it; the destructor then uses the rectangle. A grab that moves counts
        // twice, at its old and its new place.
        m_bounds |= square;
        if (++m_count <= fewSquares)
            m_squares += square;
    }

private:
    static constexpr int fewSquares = 8 * grabCount;
    QWidget& m_layer;
    QRect m_bounds;
    QRegion m_squares;
    int m_count = 0;
};

// The group window is the QObject parent and so destroys the controller. The context is held by
// reference and must outlive it.
TResizer::TResizer(QWidget& group, const TDesignContext& context)
    : QObject(&group)
    , m_group(group)
    , m_context(context)
    , m_grabLayer(&group)
{
}

// The fallback is built once, at the first call. The context's pointer is looked at on each call,
// so other settings count from the next use, except for the colours of grabs already shown, which
// wait for updateGrabs().
const TDesignerSettings& TResizer::settings() const
{
    static const TDesignerSettings standalone = [] {
        TDesignerSettings grabDefaults;
        grabDefaults.GridX = 4;
        grabDefaults.GridY = 4;
        grabDefaults.NColor = clBlack;
        grabDefaults.MColor = clBtnFace;
        grabDefaults.LColor = clRed;
        return grabDefaults;
    }();
    return m_context.settings ? *m_context.settings : standalone;
}

// Each frame has its own heap allocation, so the returned reference stays valid while the list
// grows or is reordered, until unregisterObject() erases the frame. The names are copies taken
// now; a later rename of the object does not reach them from here.
TMover& TResizer::registerObject(QWidget& object, const QString& hintTitle,
                                 const TFrameSound& sound)
{
    auto frame = std::make_unique<TMover>();
    frame->object = &object;
    frame->className = classNameOf(object);
    frame->objectName = object.objectName();
    frame->hintTitle = hintTitle;
    frame->sound = sound;
    frame->startBounds = frame->target = TEdges::of(object.geometry());
    m_frames.push_back(std::move(frame));
    return *m_frames.back();
}

// Searches from the back like frameOf(), so both pick the same frame. Erasing destroys the TMover,
// and pointers to it must not be used afterwards.
void TResizer::unregisterObject(const QWidget& object)
{
    for (auto it = m_frames.end(); it != m_frames.begin();) {
        --it;
        if ((*it)->object == &object) {
            TGrabRepaint repaint(*m_grabLayer);
            // Has to come before the erase, which would destroy the grabs before their squares
            // were noted for repainting.
            hideGrabs(**it, repaint);
            m_frames.erase(it);
            Q_EMIT moved();
            return;
        }
    }
}

// The index counts places in the list without the frame: moving C to 0 in A, B, C gives C, A, B.
// An index past the end puts the frame last, and an object without a frame is ignored.
void TResizer::placeFrame(const QWidget& object, size_t index)
{
    const auto found = std::find_if(m_frames.begin(), m_frames.end(),
                                    [&](const auto& frame) { return frame->object == &object; });
    if (found == m_frames.end())
        return;
    // Taken out of its slot first, since erasing the slot would otherwise destroy the frame. Its
    // address does not change.
    std::unique_ptr<TMover> frame = std::move(*found);
    m_frames.erase(found);
    m_frames.insert(m_frames.begin() + std::ptrdiff_t(std::min(index, m_frames.size())),
                    std::move(frame));
}

TMover* TResizer::frameOf(const QWidget* object) const
{
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if ((*it)->object == object)
            return it->get();
    return nullptr;
}

// Frames whose object is gone are passed over.
TMover* TResizer::frameAt(QPoint point) const
{
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if ((*it)->object && (*it)->bounds().contains(point))
            return it->get();
    return nullptr;
}

// Looks through the grabs of all frames without regard to frame bounds. Slots are empty for frames
// that are not selected.
const TSizer* TResizer::grabAt(QPoint point) const
{
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it) {
        const auto& grabs = (*it)->grabs;
        for (auto grab = grabs.rbegin(); grab != grabs.rend(); ++grab)
            if (*grab && (*grab)->geometry().contains(point))
                return grab->get();
    }
    return nullptr;
}

int TResizer::selectionCount() const
{
    return static_cast<int>(std::count_if(m_frames.begin(), m_frames.end(),
                                          [](const auto& frame) { return frame->selected; }));
}

TSelectionKind TResizer::selectionKind(const TMover& frame) const
{
    return selectionKindAmong(frame, selectionCount());
}

TMover* TResizer::currentFrame() const
{
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if ((*it)->selected)
            return it->get();
    return nullptr;
}

QList<QWidget*> TResizer::selectedObjects() const
{
    QList<QWidget*> objects;
    for (const auto& frame : m_frames)
        if (frame->selected && frame->object)
            objects.append(frame->object);
    return objects;
}

// A null argument matches no frame and so clears the selection. The moving flags go too, so that a
// frame dropped from the selection shows no outline.
void TResizer::selectOnly(TMover* selected)
{
    for (const auto& frame : m_frames) {
        frame->selected = frame.get() == selected;
        frame->moving = false;
    }
    updateGrabs();
}

// The set keeps selecting a whole page from comparing every frame with every chosen one. The
// pointers are only compared, so one that is not in the list has no effect.
void TResizer::selectFrames(const std::vector<TMover*>& frames)
{
    const std::unordered_set<const TMover*> chosen(frames.begin(), frames.end());
    for (const auto& frame : m_frames)
        frame->selected = chosen.count(frame.get()) > 0;
    updateGrabs();
}

void TResizer::toggleSelected(TMover& frame)
{
    frame.selected = !frame.selected;
    updateGrabs();
}

void TResizer::clearSelection()
{
    selectOnly(nullptr);
}

// Locked frames are taken as well: a lock stops dragging, not selecting.
void TResizer::selectByBand(const TEdges& band)
{
    for (const auto& frame : m_frames)
        frame->selected = bandOverlaps(band, TEdges::of(frame->bounds()));
    updateGrabs();
}

void TResizer::setLocked(TMover& frame, bool locked)
{
    frame.locked = locked;
    updateGrabs();
}

// The geometry is set before the grabs and the hint, which are worked out from the frame's bounds.
// An object without a frame just takes the geometry.
void TResizer::setObjectBounds(QWidget& object, const QRect& bounds)
{
    object.setGeometry(bounds);
    if (TMover* frame = frameOf(&object)) {
        TGrabRepaint repaint(*m_grabLayer);
        placeGrabs(*frame, repaint);
        frame->hint = boundsHint(*frame);
    }
}

// Ctrl with the left button only toggles the frame and starts no drag. A plain press on a frame
// already selected keeps the selection, so that several objects can be dragged together; on any
// other frame it selects that one alone. Other buttons select in the same way but clear the moving
// flags.
void TResizer::frameMousePress(TMover& frame, Qt::MouseButton button,
                               Qt::KeyboardModifiers modifiers, QPoint point)
{
    if (button == Qt::LeftButton && (modifiers & Qt::ControlModifier)) {
        toggleSelected(frame);
        Q_EMIT moved();
        return;
    }
    if (!frame.selected)
        selectOnly(&frame);
    const bool drags = button == Qt::LeftButton;
    startOnSelected(&TMover::moving, drags, point);
    m_dragging = drags;
}

// Targets come from the start bounds plus the whole distance dragged, never from the previous
// target, so snapping errors do not add up. Without snapping, a press at 50,50 and a mouse at
// 57,53 take a frame from 10,10 to 17,13.
void TResizer::frameMouseMove(QPoint point)
{
    if (!m_dragging)
        return;
    // Taken before the targets change; joined with the new region below, it gets the old outlines
    // wiped.
    const QRect before = outlineRegion();
    const QPoint delta = draggedBy(point);
    for (const auto& frame : m_frames) {
        if (!frame->moving || frame->locked)
            continue;
        QRect target = frame->startBounds.toRect().translated(delta);
        if (settings().KeepInForm)
            target = keptInside(target, clientRect().size());
        frame->target = TEdges::of(target);
    }
    Q_EMIT outlinesChanged(before | outlineRegion());
}

void TResizer::frameMouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Must be read while the drag is still on, because outlines() is empty once m_dragging is
    // false.
    const QRect before = outlineRegion();
    const bool ctrlClick = button == Qt::LeftButton && (modifiers & Qt::ControlModifier);
    std::vector<TBoundsChange> changes;
    for (const auto& frame : m_frames) {
        const bool wasMoving = frame->moving;
        // Cleared for every frame, even those skipped below, so that no flag is left over for the
        // next drag.
        frame->moving = false;
        if (ctrlClick || !wasMoving || !frame->selected || frame->locked)
            continue;
        // A drag may leave the outline off the page; the object lands on it.
        const QRect current = frame->bounds();
        // A target left of -20 becomes 0. Only the corner is bounded, and the size is the current
        // one, so a move never resizes.
        const QPoint topLeft(qBound(0, frame->target.left, clientRect().width()),
                             qBound(0, frame->target.top, clientRect().height()));
        const QRect after(topLeft, current.size());
        // A click without movement yields no change, and commit() then does nothing.
        if (after != current)
            changes.push_back({frame->object, current, after});
    }
    m_dragging = false;
    // Sent after the drag has ended, so that a handler asking for outlines() gets none and the old
    // ones disappear.
    Q_EMIT outlinesChanged(before);
    if (ctrlClick)
        return;
    // Applied before moved() is sent, so that its handlers can read the new bounds.
    commit(std::move(changes));
    if (currentFrame())
        Q_EMIT moved();
}

// Serves moves and resizes alike through the member pointer. Start and target are both set to the
// present bounds, so an outline drawn before the first mouse move lies on its object. Locked or
// unselected frames keep their flags.
void TResizer::startOnSelected(bool TMover::*what, bool value, QPoint point)
{
    for (const auto& frame : m_frames) {
        if (!frame->selected || frame->locked)
            continue;
        (*frame).*what = value;
        frame->startBounds = frame->target = TEdges::of(frame->bounds());
    }
    m_dragStart = point;
}

// The distance snaps, not the resulting position, so all dragged frames get the same shift and
// objects off the grid keep their offsets from each other.
QPoint TResizer::draggedBy(QPoint point) const
{
    const QPoint delta = point - m_dragStart;
    return settings().SnaptoGrid ? snapDelta(delta, settings().GridX, settings().GridY) : delta;
}

void TResizer::grabMousePress(QPoint point)
{
    startOnSelected(&TMover::sizing, true, point);
    // Set before the signal below, whose region would be empty without it.
    m_dragging = true;
    Q_EMIT outlinesChanged(outlineRegion());
}

void TResizer::grabMouseMove(int grabIndex, QPoint point)
{
    if (!m_dragging)
        return;
    const QRect before = outlineRegion();
    const QPoint delta = draggedBy(point);
    // Objects that set their own height follow only the left and right grabs; under any other grab
    // their target stays where the drag began.
    const bool sideways = grabIndex == grabLeft || grabIndex == grabRight;
    for (const auto& frame : m_frames) {
        if (!frame->sizing || frame->locked || !frame->object || !mayResize(*frame->object))
            continue;
        if (widthOnly(*frame->object) && !sideways)
            continue;
        // The target is stored as it comes; outlines() and grabMouseRelease() normalise it when
        // they read it, so the next move still starts from unchanged edges.
        frame->target = resizedByGrab(frame->startBounds, grabIndex, delta);
    }
    Q_EMIT outlinesChanged(before | outlineRegion());
}

// Follows the same order as frameMouseRelease(): old region, flags, end of drag, outlines, commit.
// Unlike there, the result is not bounded to the page, and moved() is sent even if nothing
// changed.
void TResizer::grabMouseRelease()
{
    const QRect before = outlineRegion();
    std::vector<TBoundsChange> changes;
    for (const auto& frame : m_frames) {
        const bool wasSizing = frame->sizing;
        frame->sizing = false;
        if (!wasSizing || !frame->selected || frame->locked || !frame->object ||
            !mayResize(*frame->object))
            continue;
        const QRect current = frame->bounds();
        const QRect after = normalised(frame->target).toRect();
        if (after != current)
            changes.push_back({frame->object, current, after});
    }
    m_dragging = false;
    Q_EMIT outlinesChanged(before);
    commit(std::move(changes));
    Q_EMIT moved();
}

QList<QRect> TResizer::outlines() const
{
    QList<QRect> rects;
    if (!m_dragging)
        return rects;
    for (const auto& frame : m_frames) {
        if (frame->locked)
            continue;
        if (frame->moving || (frame->sizing && frame->object && mayResize(*frame->object)))
            rects.append(normalised(frame->target).toRect());
    }
    return rects;
}

// Objects that set only their height pass this test; widthOnly() then narrows what the grabs do to
// them.
bool TResizer::mayResize(const QWidget& object)
{
    return selfSizingOf(object) != TSelfSizing::WholeSize;
}

bool TResizer::widthOnly(const QWidget& object)
{
    return selfSizingOf(object) == TSelfSizing::Height;
}

QString TResizer::enterHint(const TMover& frame)
{
    return frame.hintTitle + QLatin1Char('\n') + originAndSize(frame.bounds(), QStringLiteral(";"));
}

QString TResizer::boundsHint(const TMover& frame)
{
    return frame.objectName + QLatin1Char('\n') +
           originAndSize(frame.bounds(), QStringLiteral("\n"));
}

// Gives the grabs no colour; updateGrabs(), which calls this, sets it right afterwards.
void TResizer::showGrabs(TMover& frame, TGrabRepaint& repaint)
{
    const auto positions = grabPositions(frame.bounds());
    for (int i = 0; i < grabCount; ++i) {
        auto grab = std::make_unique<TSizer>(i);
        grab->move(positions[size_t(i)]);
        repaint.add(grab->geometry());
        frame.grabs[size_t(i)] = std::move(grab);
    }
}

void TResizer::hideGrabs(TMover& frame, TGrabRepaint& repaint)
{
    for (auto& grab : frame.grabs) {
        if (grab)
            repaint.add(grab->geometry());
        grab.reset();
    }
}

// The first slot answers for all of them, since showGrabs() and hideGrabs() fill or empty the
// whole set. A grab that moves needs both its old and its new square repainted.
void TResizer::placeGrabs(TMover& frame, TGrabRepaint& repaint)
{
    if (!frame.grabs[0])
        return;
    const auto positions = grabPositions(frame.bounds());
    for (int i = 0; i < grabCount; ++i) {
        TSizer& grab = *frame.grabs[size_t(i)];
        if (grab.pos() == positions[size_t(i)])
            continue;
        repaint.add(grab.geometry());
        grab.move(positions[size_t(i)]);
        repaint.add(grab.geometry());
    }
}

void TResizer::showSettings()
{
    updateGrabs();
}

// Grabs exist exactly for the selected frames, in their selection colour.
void TResizer::updateGrabs()
{
    // Counted once before the loop: counting again for each of 1000 selected frames would take a
    // million steps.
    const int selected = selectionCount();
    TGrabRepaint repaint(*m_grabLayer);
    // In the order of TSelectionKind.
    const std::array<TColor, 3> colours{settings().NColor, settings().MColor, settings().LColor};
    for (const auto& frame : m_frames) {
        if (!frame->selected) {
            if (frame->grabs[0])
                hideGrabs(*frame, repaint);
            continue;
        }
        if (!frame->grabs[0])
            showGrabs(*frame, repaint);
        const TColor colour = colours[static_cast<size_t>(selectionKindAmong(*frame, selected))];
        // Frames that had grabs before are looked at too, because selecting a second frame also
        // changes the colour of the first.
        for (const auto& grab : frame->grabs)
            if (grab->setLook(colour, frame->locked))
                repaint.add(grab->geometry());
    }
}

// A handler takes over the whole job and nothing is moved here. Otherwise the bounds are set
// directly, skipping objects that have been destroyed.
void TResizer::commit(std::vector<TBoundsChange> changes)
{
    if (changes.empty())
        return;
    if (boundsChanged) {
        boundsChanged(changes);
        return;
    }
    for (const TBoundsChange& change : changes)
        if (change.object)
            setObjectBounds(*change.object, change.after);
}

// The extra pixel on each side covers the drawn line: an outline at 10,10 sized 100 by 50 adds 9,9
// sized 102 by 52. Without a drag the result is a null rectangle.
QRect TResizer::outlineRegion() const
{
    QRect region;
    for (const QRect& outline : outlines())
        region |= outline.adjusted(-1, -1, 1, 1);
    return region;
}

QRect TResizer::clientRect() const
{
    return m_group.rect();
}
