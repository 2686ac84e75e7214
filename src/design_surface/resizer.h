#pragma once

#include "design_core/design_context.h"
#include "mover.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class TGrabRepaint;

// A new position or size an object is to take; a drag yields one per
// frame it moved.
struct TBoundsChange {
    QPointer<QWidget> object;
    QRect before;
    QRect after;
};

// The grab controller of one design window: a frame per object in
// registration order, the selection, move drags of the selection and
// resize drags by the grabs, with grid snapping and keeping moved objects
// on the page. It does not move objects itself: a finished drag is handed
// to `boundsChanged`, which applies it (as an undoable command) through
// setObjectBounds.
// The grab colours of a selected frame: the normal one when it is the only
// one selected, the multi-selection one among several, the lock colour when
// locked.
enum class TSelectionKind { Single, OneOfSeveral, Locked };

class TResizer : public QObject {
    Q_OBJECT
public:
    // The grid, snapping, keeping on the page and grab colours are the
    // context's settings as they are when used.
    TResizer(QWidget& group, const TDesignContext& context);

    // The context's settings; without any, the grabs' own defaults.
    const TDesignerSettings& settings() const;
    // Applies a finished drag; unset, the controller moves the objects itself.
    std::function<void(const std::vector<TBoundsChange>&)> boundsChanged;
    // The window that paints the grabs, lying over the group window's
    // objects with its origin at the group's; the group window itself
    // until set. The controller tells it what to repaint.
    void setGrabLayer(QWidget& layer) { m_grabLayer = &layer; }

    // Gives the object a frame, last in the list.
    TMover& registerObject(QWidget& object, const QString& hintTitle, const TFrameSound& sound);
    // Forgets the object's frame (the object goes, or leaves the page).
    void unregisterObject(const QWidget& object);
    // Moves the object's frame to that place of the list (an object coming
    // back where it was).
    void placeFrame(const QWidget& object, size_t index);
    const std::vector<std::unique_ptr<TMover>>& frames() const { return m_frames; }
    // The last frame in list order whose object is the given one.
    TMover* frameOf(const QWidget* object) const;
    // The frame on top at a point of the group window: the last registered
    // one whose bounds hold it.
    TMover* frameAt(QPoint point) const;
    // The grab on top at a point of the group window: grabs lie above
    // every frame, the later frame's above the earlier's.
    const TSizer* grabAt(QPoint point) const;

    int selectionCount() const;
    // Which grab colour a selected frame's grabs take.
    TSelectionKind selectionKind(const TMover& frame) const;
    // The last selected frame in list order.
    TMover* currentFrame() const;
    QList<QWidget*> selectedObjects() const;

    void selectOnly(TMover* frame);
    // Selects exactly these frames, the grabs of all of them updated at
    // once (a whole page, a paste).
    void selectFrames(const std::vector<TMover*>& frames);
    void toggleSelected(TMover& frame);
    void clearSelection();
    // Selects the frames a rubber band takes; the others lose the selection.
    void selectByBand(const TEdges& band);
    void setLocked(TMover& frame, bool locked);
    // The grabs shown now take the settings' colours as they are now.
    void showSettings();

    // The object takes the bounds; its grabs and hint follow.
    void setObjectBounds(QWidget& object, const QRect& bounds);

    // Mouse on a frame, points in group coordinates.
    void frameMousePress(TMover& frame, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                         QPoint point);
    void frameMouseMove(QPoint point);
    void frameMouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Mouse on a grab: pressed with the left button, then dragging the
    // grab of that index.
    void grabMousePress(QPoint point);
    void grabMouseMove(int grabIndex, QPoint point);
    void grabMouseRelease();

    // The rubber outlines of the drag under way, for the group window to draw.
    QList<QRect> outlines() const;

    // Whether the grabs may resize the object, and whether only its width.
    static bool mayResize(const QWidget& object);
    static bool widthOnly(const QWidget& object);

    // The hint a frame shows when the mouse enters it.
    static QString enterHint(const TMover& frame);
    // The hint after a frame has moved or changed size.
    static QString boundsHint(const TMover& frame);

Q_SIGNALS:
    // The selection or a selected frame's state changed (the moved handler).
    void moved();
    // The rubber outlines changed: the region to repaint.
    void outlinesChanged(const QRect& region);

private:
    // Sets the flag of every selected, unlocked frame, which starts from
    // where it is now, and notes where the drag starts.
    void startOnSelected(bool TMover::*what, bool value, QPoint point);
    // How far a drag has come at `point`, on the grid when it snaps.
    QPoint draggedBy(QPoint point) const;
    void showGrabs(TMover& frame, TGrabRepaint& repaint);
    void hideGrabs(TMover& frame, TGrabRepaint& repaint);
    void placeGrabs(TMover& frame, TGrabRepaint& repaint);
    void updateGrabs();
    void commit(std::vector<TBoundsChange> changes);
    QRect outlineRegion() const;
    QRect clientRect() const;

    QWidget& m_group;
    const TDesignContext& m_context;
    QWidget* m_grabLayer;
    std::vector<std::unique_ptr<TMover>> m_frames;
    QPoint m_dragStart;
    bool m_dragging = false;
};
