/*
 * Wires the designer's actions to handlers working on the current form, and keeps those actions
 * enabled to match the selection. A handler that changes objects builds an undo command, passes it
 * to the form's record() and has done() emitted afterwards. Aligning, sizing and nudging share one
 * route: rectangles are computed in frame order, and applyBounds() pairs them with the frames
 * again by position. Paste reads m_clipboard first and turns to the system clipboard only when
 * that is empty; pasting refills m_clipboard and removing objects empties it.
 */
#include "edit_menu.h"

#include "design_editors/object_size_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "design_surface/surface_commands.h"
#include "designer_actions.h"
#include "edit_undo_commands.h"
#include "object_list.h"
#include "object_transfer.h"
#include "objects/object_cloner.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"
#include "project/project_error.h"
#include "services/message_service.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QUndoStack>

namespace {

// Several commands as one step of the undo stack (none without a stack).
class TUndoMacro {
public:
    TUndoMacro(QUndoStack* stack, const QString& text)
        : m_stack(stack)
    {
        if (m_stack)
            m_stack->beginMacro(text);
    }
    // Runs on every way out of the scope, exceptions included, so that a macro cannot stay open
    // and take in later commands.
    ~TUndoMacro()
    {
        if (m_stack)
            m_stack->endMacro();
    }
    TUndoMacro(const TUndoMacro&) = delete;
    TUndoMacro& operator=(const TUndoMacro&) = delete;

private:
    QUndoStack* m_stack;
};

bool autoSizedObject(const QWidget& object, bool forHeight)
{
    // With `forHeight` false only WholeSize counts, with true Height does as well. nudge() asks
    // both ways, so an object that sizes just its height can still change its width.
    const TSelfSizing sizing = selfSizingOf(object);
    return sizing == TSelfSizing::WholeSize || (forHeight && sizing == TSelfSizing::Height);
}

int nextGridStep(int value, int step)
{
    // Moves on even from a grid line: with a step of 8, 13 becomes 16 and 16 becomes 24, so a
    // clone is offset from its source. A step of 0 or less returns the value unchanged instead of
    // dividing by it.
    return step > 0 ? (value + step) / step * step : value;
}

} // namespace

TEditMenu::TEditMenu(const TDesignerActions& actions, TDesignPages& pages, TObjectList& objectList,
                     std::function<QSize()> clientSize, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_actions(actions)
    , m_pages(pages)
    , m_objectList(objectList)
    , m_clientSize(std::move(clientSize))
    , m_dialogParent(dialogParent)
{
    connectActions();
    if (QClipboard* clipboard = QApplication::clipboard()) {
        const auto offered = [this, clipboard] {
            m_systemClipboardOffers = offersObjectsFromElsewhere(clipboard->mimeData());
            refreshAvailability();
        };
        connect(clipboard, &QClipboard::dataChanged, this, offered);
        // dataChanged reports only later changes, so the present content is examined once here.
        // The actions show it from the next refreshAvailability() on.
        m_systemClipboardOffers = offersObjectsFromElsewhere(clipboard->mimeData());
    }
}

void TEditMenu::connectActions()
{
    const TDesignerActions& a = m_actions;
    const std::pair<QAction*, void (TEditMenu::*)()> plain[] = {
        {a.copy, &TEditMenu::copy},
        {a.paste, &TEditMenu::paste},
        {a.clone, &TEditMenu::clone},
        {a.deleteObjects, &TEditMenu::deleteSelected},
        {a.clear, &TEditMenu::clear},
        {a.bringToFront, &TEditMenu::bringToFront},
        {a.sendToBack, &TEditMenu::sendToBack},
        {a.lock, &TEditMenu::lock},
        {a.selectAll, &TEditMenu::selectAll},
    };
    for (const auto& [action, handler] : plain)
        connect(action, &QAction::triggered, this, handler);
    // Each handler keeps its own copy of `command`; before C++20 a lambda cannot capture a
    // structured binding by its bare name.
    for (const auto& [command, action] : a.aligns)
        connect(action, &QAction::triggered, this, [this, command = command] { align(command); });
    for (const auto& [command, action] : a.sizes)
        connect(action, &QAction::triggered, this, [this, command = command] { size(command); });
    for (const auto& [command, action] : a.nudges)
        connect(action, &QAction::triggered, this, [this, command = command] { nudge(command); });
}

bool TEditMenu::canPaste() const
{
    return !m_clipboard.isEmpty() || m_systemClipboardOffers;
}

TEditAvailability TEditMenu::availability() const
{
    TEditForm* form = m_pages.currentForm();
    // Without a form every flag stays false, paste and clear included.
    if (!form)
        return {};
    const QList<QWidget*> selected = form->selectedObjects();
    const bool locked = std::any_of(selected.begin(), selected.end(), [form](QWidget* object) {
        const TMover* frame = form->resizer().frameOf(object);
        return frame && frame->locked;
    });
    return editAvailability(int(selected.size()), locked, canPaste());
}

void TEditMenu::refreshAvailability()
{
    const TEditAvailability on = availability();
    const TDesignerActions& a = m_actions;
    a.startAction->setEnabled(on.startAction);
    a.clickAction->setEnabled(on.clickAction);
    a.alignMenu->setEnabled(on.align);
    a.alignMenu->menuAction()->setEnabled(on.align);
    // ToGrid makes sense for a single object, so its item depends only on the menu being enabled.
    // If it is triggered with nothing selected, align() gets no boxes and applyBounds() records
    // nothing.
    for (const auto& [command, action] : a.aligns)
        action->setEnabled(command == TAlignCommand::ToGrid || on.alignAll);
    a.sizeMenu->setEnabled(on.size);
    a.sizeMenu->menuAction()->setEnabled(on.size);
    for (const auto& [command, action] : a.sizes) {
        const bool toValue =
            command == TSizeCommand::WidthToValue || command == TSizeCommand::HeightToValue;
        action->setEnabled(toValue || on.sizeExtremes);
    }
    a.copy->setEnabled(on.copy);
    a.deleteObjects->setEnabled(on.deleteObjects);
    a.clear->setEnabled(on.clear);
    a.selectAll->setEnabled(on.selectAll);
    a.bringToFront->setEnabled(on.stacking);
    a.sendToBack->setEnabled(on.stacking);
    a.clone->setEnabled(on.clone);
    a.lock->setEnabled(on.lock);
    // setChecked() does not emit triggered(), the signal lock() is connected to, so showing the
    // state here does not change it.
    a.lock->setChecked(on.lockChecked);
    a.paste->setEnabled(on.paste);
}

std::vector<TSelectedBox> TEditMenu::selectedBoxes(const TEditForm& form) const
{
    std::vector<TSelectedBox> boxes;
    // The filter and the order must match those in applyBounds(), which pairs rectangles with
    // frames by counting. If one of them skipped other frames, objects would receive each other's
    // bounds.
    for (const auto& frame : form.resizer().frames())
        if (frame->selected && frame->object)
            boxes.push_back({frame->bounds(), frame->locked});
    return boxes;
}

void TEditMenu::copy()
{
    TEditForm* form = m_pages.currentForm();
    if (!form || form->selectedObjects().isEmpty())
        return;
    m_clipboard.set(form->selectedObjects());
    putObjectsOnSystemClipboard(form->selectedObjects());
    Q_EMIT done();
}

void TEditMenu::paste()
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    const QList<QWidget*> sources = m_clipboard.objects();
    if (!sources.isEmpty()) {
        pasteOnto(*form, sources);
        return;
    }
    // From another designer: the blocks on the system clipboard. What this
    // one copied there names objects that are gone by now.
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* offered = clipboard ? clipboard->mimeData() : nullptr;
    // Once a removal has emptied m_clipboard, the system clipboard can still hold what copy() put
    // there. This test keeps those blocks from being pasted.
    if (mayHoldObjects(offered) && !offersObjectsFromElsewhere(offered))
        return;
    // `scratch` has to live until pasteOnto() has cloned the objects. Reading is finished before
    // pasteOnto() starts, so an error while reading leaves the form and the undo stack as they
    // were.
    QWidget scratch;
    try {
        pasteOnto(*form, readTransferredObjects(offered, scratch));
    } catch (const TProjectError& error) {
        showInformation(error.message());
    }
}

void TEditMenu::pasteOnto(TEditForm& form, const QList<QWidget*>& sources)
{
    TResizer& resizer = form.resizer();
    TObjectFactorySettings settings;
    settings.grid = TDesignGrid(resizer.settings().GridX, resizer.settings().GridY);
    TObjectFactory factory(settings);
    factory.nameInOneGoOn(form);
    QList<QWidget*> clones;
    {
        // The macro is declared second and therefore closes first, while `joining` still exists.
        // The block ends both before the selection changes.
        const TObjectsJoining joining(form);
        const TUndoMacro macro(m_pages.context().undoStack, QStringLiteral("Paste"));
        for (QWidget* source : sources) {
            const QPoint place(nextGridStep(source->x(), resizer.settings().GridX),
                               nextGridStep(source->y(), resizer.settings().GridY));
            QWidget* clone = cloneObject(factory, place, source, form, kindOf(*source));
            if (!clone)
                continue;
            form.record(new TPlaceObjectCommand(form, *clone, TObjectArrival::Dropped));
            clones.append(clone);
        }
    }
    // The clones become the next sources, so repeated pastes walk across the form: from x 16 on a
    // grid of 8 they land at 24, 32 and 40.
    m_clipboard.set(clones);
    resizer.clearSelection();
    std::vector<TMover*> cloneFrames;
    for (QWidget* clone : clones)
        if (TMover* frame = resizer.frameOf(clone))
            cloneFrames.push_back(frame);
    resizer.selectFrames(cloneFrames);
    m_objectList.rebuild(&form);
    Q_EMIT form.selectionChanged();
    Q_EMIT done();
}

void TEditMenu::clone()
{
    // Goes by way of both clipboards, so cloning a selection replaces what was copied before, and
    // each half emits done().
    copy();
    paste();
}

void TEditMenu::deleteSelected()
{
    TEditForm* form = m_pages.currentForm();
    if (!form || form->selectedObjects().isEmpty())
        return;
    // The name lists are left to detachObject() here, whereas clear() also has whatever remains in
    // them removed.
    form->record(new TRemoveObjectsCommand(*form, form->selectedObjects(),
                                           TRemoveObjectsCommand::TNameLists::LeaveOwnEntries,
                                           QStringLiteral("Delete")));
    afterRemoving();
}

void TEditMenu::clear()
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    QList<QWidget*> all;
    for (const auto& frame : form->resizer().frames())
        if (frame->object)
            all.append(frame->object);
    const A_CForm& page = form->page();
    const bool namesListed = !page.TextViewerNames.isEmpty() ||
                             !page.PictureViewerNames.isEmpty() ||
                             !page.MediaObjectNames.isEmpty();
    // A page without objects can still list names, and emptying those lists must be undoable too.
    // With neither there is nothing to record, yet afterRemoving() still runs.
    if (!all.isEmpty() || namesListed)
        form->record(new TRemoveObjectsCommand(*form, all, TRemoveObjectsCommand::TNameLists::Empty,
                                               QStringLiteral("Clear")));
    afterRemoving();
}

// The clipboard may name removed objects no more; the page is shown.
void TEditMenu::afterRemoving()
{
    m_clipboard.clear();
    TEditForm* form = m_pages.currentForm();
    m_objectList.rebuild(form);
    m_objectList.choose(TObjectList::pageEntry);
    Q_EMIT done();
}

void TEditMenu::bringToFront()
{
    TEditForm* form = m_pages.currentForm();
    // Exactly one selected object is the precondition for using currentFrame() and its object
    // directly below.
    if (!form || form->selectedObjects().size() != 1)
        return;
    form->record(new TStackingCommand(*form, *form->resizer().currentFrame()->object,
                                      TStackingCommand::TWhere::Front));
    Q_EMIT done();
}

void TEditMenu::sendToBack()
{
    TEditForm* form = m_pages.currentForm();
    if (!form || form->selectedObjects().size() != 1)
        return;
    form->record(new TStackingCommand(*form, *form->resizer().currentFrame()->object,
                                      TStackingCommand::TWhere::Back));
    Q_EMIT done();
}

// The last selected frame decides: all selected frames take the opposite
// of its state.
void TEditMenu::lock()
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    const TMover* last = form->resizer().currentFrame();
    if (!last)
        return;
    // TLockCommand notes each object's former state, so a mixed selection comes back mixed. With A
    // locked and B unlocked and last, both become locked; undo leaves A locked and unlocks B.
    form->record(new TLockCommand(*form, form->selectedObjects(), !last->locked));
    Q_EMIT done();
}

void TEditMenu::selectAll()
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    TResizer& resizer = form->resizer();
    std::vector<TMover*> all;
    for (const auto& frame : resizer.frames())
        all.push_back(frame.get());
    resizer.selectFrames(all);
    Q_EMIT form->selectionChanged();
    Q_EMIT done();
}

void TEditMenu::align(TAlignCommand command)
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    const TDesignerSettings& settings = form->resizer().settings();
    applyBounds(*form,
                alignedBounds(command, selectedBoxes(*form), m_clientSize(), settings.GridX,
                              settings.GridY),
                false);
    // Follows every alignment to the grid, even one that moved nothing, and is not part of the
    // recorded step.
    if (command == TAlignCommand::ToGrid)
        form->restoreFrameOrder();
}

void TEditMenu::size(TSizeCommand command)
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    // Stays 0 for the smallest and largest commands, for which sizedBounds() does not read it.
    int value = 0;
    if (command == TSizeCommand::WidthToValue || command == TSizeCommand::HeightToValue) {
        const bool width = command == TSizeCommand::WidthToValue;
        const TDesignerSettings& settings = form->resizer().settings();
        const int step = width ? settings.GridX : settings.GridY;
        // Several selected objects have no current one to take the size from.
        const TMover* current =
            form->selectedObjects().size() == 1 ? form->resizer().currentFrame() : nullptr;
        // With a horizontal grid step of 8 and three objects selected, the width dialog starts at
        // 8; with one object 53 wide it starts at 53.
        const int shown = !current ? step : width ? current->bounds().width()
                                                  : current->bounds().height();
        const std::optional<int> entered =
            askObjectSize(width ? QStringLiteral("Width") : QStringLiteral("Height"), step,
                          shown, m_dialogParent);
        // Cancelling returns before applyBounds(), so neither a command nor done() follows.
        if (!entered)
            return;
        value = *entered;
    }
    applyBounds(*form, sizedBounds(command, selectedBoxes(*form), m_clientSize(), value), false);
}

void TEditMenu::nudge(TNudge nudge)
{
    TEditForm* form = m_pages.currentForm();
    if (!form)
        return;
    const TResizer& resizer = form->resizer();
    const TDesignerSettings& settings = resizer.settings();
    std::vector<QRect> bounds;
    for (const auto& frame : resizer.frames()) {
        if (!frame->selected || !frame->object)
            continue;
        const TNudgeLimits limits{form->size(), settings.GridX, settings.GridY,
                                  autoSizedObject(*frame->object, false),
                                  autoSizedObject(*frame->object, true)};
        // Locks are checked here because nudgedBounds() does not know them. A refused nudge still
        // adds the present bounds: a missing entry would shift all later rectangles onto the wrong
        // frames.
        const std::optional<QRect> moved =
            frame->locked ? std::nullopt : nudgedBounds(nudge, frame->bounds(), limits);
        bounds.push_back(moved.value_or(frame->bounds()));
    }
    applyBounds(*form, bounds, true);
}

// The selected objects take their new bounds as one step; nothing is
// recorded when none changes, so the project stays as saved.
void TEditMenu::applyBounds(TEditForm& form, const std::vector<QRect>& bounds, bool nudging)
{
    std::vector<TBoundsChange> changes;
    size_t i = 0;
    for (const auto& frame : form.resizer().frames()) {
        if (!frame->selected || !frame->object)
            continue;
        // `i` advances for every selected frame with an object, changed or not, which keeps it in
        // step with selectedBoxes() and nudge(). If only the third of three rectangles differs,
        // one change is recorded, with bounds[2].
        if (i < bounds.size() && bounds[i] != frame->bounds())
            changes.push_back({frame->object, frame->bounds(), bounds[i]});
        ++i;
    }
    if (!changes.empty()) {
        // A TNudgeCommand can merge with the nudge before it, so a run of nudges on the same
        // objects is undone at once.
        if (nudging)
            form.record(new TNudgeCommand(form, std::move(changes)));
        else
            form.record(new TBoundsCommand(form, std::move(changes)));
    }
    Q_EMIT done();
}
