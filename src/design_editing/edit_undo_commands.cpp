/*
 * Implements undo steps for removing, restacking, locking and nudging objects on a form. Removing
 * and restacking take a fresh snapshot at the start of each redo() and undo() puts it back, so the
 * two must alternate; locking notes the old states once, on construction. Stacking order is kept
 * as a TChildOrder, which both of the first two share. Forms and objects are held by guarded
 * pointers, and a step whose form is gone does nothing.
 */
#include "edit_undo_commands.h"

#include "controls/picture_control.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "storage/page_record.h"

#include <algorithm>

// Qt keeps child widgets in stacking order, bottom first: raise() moves a widget to the end of the
// list and lower() to its start. The list is therefore the stacking order itself.
TChildOrder TChildOrder::of(const QWidget& form)
{
    TChildOrder order;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        order.m_children.emplace_back(child);
    return order;
}

void TChildOrder::restore(TEditForm& form) const
{
    // Raising each child in turn, bottom first, rebuilds the order: after A, B and C are raised, C
    // is on top again. Children deleted or moved to another parent since the snapshot are skipped.
    for (const QPointer<QWidget>& child : m_children)
        if (child && child->parentWidget() == &form)
            child->raise();
    form.restoreFrameOrder();
}

TRemoveObjectsCommand::TRemoveObjectsCommand(TEditForm& form, const QList<QWidget*>& objects,
                                             TNameLists nameLists, const QString& text)
    : QUndoCommand(text)
    , m_form(&form)
    , m_nameLists(nameLists)
{
    for (QWidget* object : objects)
        m_objects.append(object);
}

TRemoveObjectsCommand::~TRemoveObjectsCommand()
{
    // While m_removed is set the objects are off the form and this command must delete them. After
    // undo() they are back on the form and must survive the command.
    if (!m_removed)
        return;
    for (const QPointer<QWidget>& object : m_objects)
        delete object.data();
}

void TRemoveObjectsCommand::redo()
{
    if (!m_form)
        return;
    TResizer& resizer = m_form->resizer();
    A_CForm& page = m_form->page();
    // Everything undo() needs is saved before the first detachObject(), which alters the frames
    // and the name lists.
    m_order = TChildOrder::of(*m_form);
    m_textViewerNames = page.TextViewerNames;
    m_pictureViewerNames = page.PictureViewerNames;
    m_mediaObjectNames = page.MediaObjectNames;
    m_frames.clear();
    const auto& frames = resizer.frames();
    for (size_t i = 0; i < frames.size(); ++i) {
        const TMover& frame = *frames[i];
        if (frame.object && m_objects.contains(frame.object))
            m_frames.push_back({frame.object, i, frame.objectName, frame.hintTitle, frame.sound,
                                frame.locked, frame.object->isHidden()});
    }
    // Last to first, so that each object leaves the name lists where it joined last.
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if (it->object)
            m_form->detachObject(*it->object);
    if (m_nameLists == TNameLists::Empty) {
        page.TextViewerNames.clear();
        page.PictureViewerNames.clear();
        page.MediaObjectNames.clear();
    }
    m_removed = true;
}

void TRemoveObjectsCommand::undo()
{
    if (!m_form)
        return;
    TResizer& resizer = m_form->resizer();
    for (const TRemovedFrame& removed : m_frames) {
        if (!removed.object)
            continue;
        QWidget& object = *removed.object;
        m_form->attachObject(object, TObjectArrival::Read);
        // m_frames is in ascending index order, so earlier frames are back before a later index is
        // used. With B and D removed from A, B, C, D, B returns to 1 first, and only then is 3 the
        // right place for D.
        resizer.placeFrame(object, removed.index);
        if (TMover* frame = resizer.frameOf(&object)) {
            frame->objectName = removed.objectName;
            frame->hintTitle = removed.hintTitle;
            frame->sound = removed.sound;
            resizer.setLocked(*frame, removed.locked);
        }
        object.setHidden(removed.hidden);
    }
    m_order.restore(*m_form);
    A_CForm& page = m_form->page();
    // The saved lists are assigned after the loop, so they replace whatever attaching the objects
    // did to them and bring back entries without an object.
    page.TextViewerNames = m_textViewerNames;
    page.PictureViewerNames = m_pictureViewerNames;
    page.MediaObjectNames = m_mediaObjectNames;
    m_removed = false;
    Q_EMIT m_form->selectionChanged();
}

TStackingCommand::TStackingCommand(TEditForm& form, QWidget& object, TWhere where)
    : QUndoCommand(where == TWhere::Front ? QStringLiteral("Bring to Front")
                                          : QStringLiteral("Send to Back"))
    , m_form(&form)
    , m_object(&object)
    , m_where(where)
{
}

void TStackingCommand::redo()
{
    if (!m_form || !m_object)
        return;
    m_before = TChildOrder::of(*m_form);
    if (m_where == TWhere::Front) {
        m_object->raise();
    } else {
        m_object->lower();
        // The page's own picture controls stay beneath every object.
        m_form->pageIconImage().lower();
        // Lowered last, so it ends up at the very bottom: back image, then page icon, then the
        // object just sent back.
        m_form->backImage().lower();
    }
    m_form->restoreFrameOrder();
    Q_EMIT m_form->selectionChanged();
}

void TStackingCommand::undo()
{
    if (!m_form)
        return;
    m_before.restore(*m_form);
    Q_EMIT m_form->selectionChanged();
}

TLockCommand::TLockCommand(TEditForm& form, const QList<QWidget*>& objects, bool locked)
    : QUndoCommand(locked ? QStringLiteral("Lock") : QStringLiteral("Unlock"))
    , m_form(&form)
    , m_locked(locked)
{
    for (QWidget* object : objects) {
        // An object without a frame counts as unlocked. Objects are stored rather than frames, and
        // apply() looks the frame up each time.
        const TMover* frame = form.resizer().frameOf(object);
        m_before.emplace_back(object, frame && frame->locked);
    }
}

void TLockCommand::redo()
{
    apply(true);
}

void TLockCommand::undo()
{
    apply(false);
}

void TLockCommand::apply(bool redoing)
{
    if (!m_form)
        return;
    for (const auto& [object, wasLocked] : m_before)
        if (TMover* frame = m_form->resizer().frameOf(object))
            m_form->resizer().setLocked(*frame, redoing ? m_locked : wasLocked);
    Q_EMIT m_form->selectionChanged();
}

TNudgeCommand::TNudgeCommand(TEditForm& form, std::vector<TBoundsChange> changes)
    : TBoundsCommand(form, std::move(changes))
{
    // Set after the base constructor has run, so that this text replaces the one from there.
    setText(QStringLiteral("Nudge"));
}

int TNudgeCommand::id() const
{
    return 0x4e75; // any id of its own: only nudges merge with nudges
}

bool TNudgeCommand::mergeWith(const QUndoCommand* other)
{
    // QUndoStack calls this only for commands with equal ids, which makes the cast valid. Keeping
    // the first `before` and taking the newest `after` turns x 20 to 19 and 19 to 18 into one step
    // from 20 to 18. The objects must match in number and order: if one of two stops at the form's
    // edge, the next nudge changes a single object and becomes a step of its own.
    std::vector<TBoundsChange>& mine = changes();
    const std::vector<TBoundsChange>& theirs = static_cast<const TNudgeCommand*>(other)->changes();
    const bool sameObjects =
        mine.size() == theirs.size() &&
        std::equal(mine.begin(), mine.end(), theirs.begin(),
                   [](const TBoundsChange& a, const TBoundsChange& b) { return a.object == b.object; });
    if (!sameObjects)
        return false;
    for (size_t i = 0; i < mine.size(); ++i)
        mine[i].after = theirs[i].after;
    return true;
}
