/*
 * Runs the edit commands against a shipped project and checks the objects, their frames, the
 * page's name lists, both clipboards and the undo stack together. The tests place objects on the
 * current page, select them and trigger actions, then often undo to compare with a state noted
 * before. Stacking order is compared through the child names of the page, and the number of undo
 * steps shows whether a command recorded anything. The last test chains most commands and compares
 * saved projects at both ends of the undo stack.
 */
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"

#include "design_core/designer_document.h"
#include "design_core/object_properties.h"
#include "design_editing/edit_menu.h"
#include "design_editing/object_list.h"
#include "design_editing/object_list_entry.h"
#include "design_editing/object_transfer.h"
#include "design_editors/object_size_form.h"
#include "design_grid/property_pane.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "designer/command_tool_bar.h"
#include "objects/object_kinds.h"
#include "storage/page_record.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Qt keeps the children of a widget in stacking order, lowest first, so this list changes when an
// object is raised, lowered, added or removed. The glass that covers the page is left out, because
// it is not one of the objects.
QStringList childNames(const QWidget& form)
{
    QStringList names;
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const TDesignGlass*>(child))
            names += child->objectName();
    return names;
}

class EditingCommands : public TShippedSurfaceTest {
protected:
    TEditMenu& commands() const { return m_form->editMenu(); }
    QUndoStack& stack() const { return m_form->document().undoStack(); }
    QAction* alignItem(TAlignCommand command) const { return itemFor(actions().aligns, command); }
    QAction* sizeItem(TSizeCommand command) const { return itemFor(actions().sizes, command); }
    QAction* nudgeItem(TNudge nudge) const { return itemFor(actions().nudges, nudge); }

    // Dragged on the page, as the author moves it, until its top left is at `place`.
    void dragTo(QWidget* object, QPoint place)
    {
        // The drag starts at the centre, away from the grabs on the edges, and moves by the
        // distance between the old and the new top left. While snapping is on, the place has to
        // lie on the grid or the assertion fails.
        const QPoint from = object->geometry().center();
        drag(glass(), from, from + place - object->pos());
        ASSERT_EQ(object->pos(), place);
    }
    // Keeps the height on the page, so that objects placed apart do not end up on each other.
    void dragToLeft(QWidget* object, int left) { dragTo(object, {left, object->y()}); }
};

TEST_F(EditingCommands, PasteStepsOneGridFurtherEachTimeAndSelectsTheClones)
{
    // Created first and moved afterwards, because the test needs a start off the grid to show that
    // paste lands on it.
    QWidget* label = create(kindLabel, {300, 300});
    // Between the grid's lines, which a drag only reaches without snapping.
    actions().snapToGrid->trigger();
    dragTo(label, {10, 10});
    // The action is a toggle: this second trigger puts snapping back as it was before the drag.
    actions().snapToGrid->trigger();
    const size_t frames = resizer().frames().size();
    chooseGridSize(8, 8);
    select({label});
    actions().copy->trigger();
    actions().paste->trigger();
    const QList<QWidget*> first = current().selectedObjects();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0]->pos(), QPoint(16, 16));
    EXPECT_NE(first[0]->objectName(), label->objectName());
    EXPECT_EQ(commands().clipboard().objects(), first) << "the clipboard becomes the clones";
    actions().paste->trigger();
    const QList<QWidget*> second = current().selectedObjects();
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0]->pos(), QPoint(24, 24));
    EXPECT_EQ(kindOf(*second[0]), kindLabel);
    // One new frame for each paste; the frame of the copied label is still there.
    EXPECT_EQ(resizer().frames().size(), frames + 2);
    // The clones lie beneath the glass, their grabs above it.
    EXPECT_EQ(current().findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constLast(), &glass());
    const TMover& frame = *resizer().frameOf(second[0]);
    // Each grab has to be found at its own centre, or the clone could not be resized with the
    // mouse.
    for (const auto& grab : frame.grabs)
        EXPECT_EQ(resizer().grabAt(grab->geometry().center()), grab.get());
    // The glass is what the page finds at the clone's centre, so the mouse reaches the glass and
    // not the object.
    EXPECT_EQ(current().childAt(second[0]->geometry().center()), &glass());
}

TEST_F(EditingCommands, LockOnALockedAndAnUnlockedObjectFollowsTheLaterOne)
{
    QWidget* first = create(kindButton, {300, 300});
    QWidget* second = create(kindButton, {100, 100});
    select({second});
    actions().lock->trigger();
    EXPECT_TRUE(resizer().frameOf(second)->locked);
    EXPECT_TRUE(actions().lock->isChecked());
    // The selection now mixes an unlocked and a locked object, with the locked one later.
    select({first, second});
    EXPECT_TRUE(actions().lock->isChecked()) << "a selected frame is locked";
    actions().lock->trigger();
    // Both frames get one common state. If each were toggled by itself, the first would be locked
    // now.
    EXPECT_FALSE(resizer().frameOf(first)->locked);
    EXPECT_FALSE(resizer().frameOf(second)->locked);
    EXPECT_FALSE(actions().lock->isChecked());
    stack().undo();
    // Undo gives each frame its own earlier state back, which a plain reversal of the common state
    // would not do.
    EXPECT_FALSE(resizer().frameOf(first)->locked);
    EXPECT_TRUE(resizer().frameOf(second)->locked);
}

TEST_F(EditingCommands, AlignLeftMovesTheUnlockedObjectsOnly)
{
    QWidget* a = create(kindButton, {400, 260});
    QWidget* b = create(kindButton, {240, 340});
    QWidget* c = create(kindButton, {300, 300});
    // The lefts are multiples of 8 because these drags snap to the grid.
    dragToLeft(a, 40);
    dragToLeft(b, 16);
    dragToLeft(c, 64);
    select({a, b, c});
    EXPECT_TRUE(alignItem(TAlignCommand::Left)->isEnabled());
    alignItem(TAlignCommand::Left)->trigger();
    EXPECT_EQ(a->x(), 16);
    EXPECT_EQ(b->x(), 16);
    EXPECT_EQ(c->x(), 16);
    // A single undo puts back both objects that moved, so the command is one step however many
    // objects it touches.
    stack().undo();
    EXPECT_EQ(a->x(), 40);
    EXPECT_EQ(c->x(), 64);

    // Moved before it is locked, to a left of 8 below the others, so that it becomes the
    // reference.
    dragToLeft(b, 8);
    select({b});
    actions().lock->trigger();
    ASSERT_TRUE(resizer().frameOf(b)->locked);
    select({a, b, c});
    alignItem(TAlignCommand::Left)->trigger();
    // The unlocked objects come to the locked one at 8, from 40 and 64, while the locked one
    // stays.
    EXPECT_EQ(a->x(), 8);
    EXPECT_EQ(b->x(), 8);
    EXPECT_EQ(c->x(), 8);

    // Only locked objects selected: nothing moves and nothing is recorded.
    select({b});
    // The step count would also reveal a recorded step that changes nothing, which a look at the
    // positions would miss.
    const int steps = stack().count();
    alignItem(TAlignCommand::ToGrid)->trigger();
    sizeItem(TSizeCommand::WidthToValue)->trigger();
    EXPECT_EQ(stack().count(), steps);
}

TEST_F(EditingCommands, OneObjectOffersAlignToGridAndSizeToValueOnly)
{
    QWidget* a = create(kindButton, {300, 100});
    select({a});
    // Aligning to the grid needs no second object, while the other align commands take their
    // reference from the selection.
    for (const auto& [command, action] : actions().aligns)
        EXPECT_EQ(action->isEnabled(), command == TAlignCommand::ToGrid) << int(command);
    EXPECT_FALSE(sizeItem(TSizeCommand::WidthToSmallest)->isEnabled());
    EXPECT_FALSE(sizeItem(TSizeCommand::HeightToLargest)->isEnabled());
    EXPECT_TRUE(sizeItem(TSizeCommand::WidthToValue)->isEnabled());
    EXPECT_TRUE(sizeItem(TSizeCommand::HeightToValue)->isEnabled());
    EXPECT_TRUE(actions().bringToFront->isEnabled());
    // Start action belongs to the page and click action to an object, so a selection swaps the
    // two; below, with nothing selected, start action is on again.
    EXPECT_FALSE(actions().startAction->isEnabled());
    EXPECT_TRUE(actions().clickAction->isEnabled());
    select({});
    EXPECT_FALSE(actions().alignMenu->menuAction()->isEnabled());
    // Counts the buttons found by their tool tips. Without it the loop would pass silently if a
    // tool tip changed and no button matched.
    int dropDowns = 0;
    for (QToolButton* button : m_form->commandToolBar().findChildren<QToolButton*>()) {
        if (button->toolTip() == "Align" || button->toolTip() == "Size") {
            EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
            ++dropDowns;
        }
    }
    EXPECT_EQ(dropDowns, 2);
    EXPECT_FALSE(actions().copy->isEnabled());
    EXPECT_FALSE(actions().lock->isEnabled());
    EXPECT_TRUE(actions().startAction->isEnabled());
    EXPECT_TRUE(actions().selectAll->isEnabled());
}

TEST_F(EditingCommands, SizeToValueTakesTheDialogsValueAndCancelChangesNothing)
{
    QWidget* a = create(kindButton, {300, 100});
    select({a});
    int shown = 0;
    // Runs while the dialog is open, so it sees the value and the range before it changes them.
    // The results are read after the trigger call has returned.
    m_dialogs.answers.push_back([&shown](QDialog& dialog) {
        QSpinBox& box = static_cast<TObjectSizeForm&>(dialog).valueBox();
        shown = box.value();
        EXPECT_EQ(box.minimum(), 8) << "the grid step";
        EXPECT_EQ(box.maximum(), 1024);
        box.setValue(77);
        return int(QDialog::Accepted);
    });
    // Noted before the command, since the width is 77 once the dialog has been accepted.
    const int width = a->width();
    sizeItem(TSizeCommand::WidthToValue)->trigger();
    EXPECT_EQ(shown, width);
    EXPECT_EQ(a->width(), 77);
    EXPECT_EQ(m_dialogs.titles, QStringList{"Object Size"});
    // The dialog has no scripted answer this time and counts as cancelled, so the step count has
    // to stay the same.
    const int steps = stack().count();
    sizeItem(TSizeCommand::HeightToValue)->trigger(); // rejected: no answer
    EXPECT_EQ(stack().count(), steps);
}

TEST_F(EditingCommands, NudgesOfOneSelectionBecomeOneStep)
{
    QWidget* a = create(kindButton, {300, 100});
    const QRect start = a->geometry();
    select({a});
    const int steps = stack().count();
    nudgeItem(TNudge::CtrlRight)->trigger();
    nudgeItem(TNudge::CtrlRight)->trigger();
    nudgeItem(TNudge::CtrlDown)->trigger();
    nudgeItem(TNudge::ShiftRight)->trigger();
    // Two nudges right and one down move the object by (2, 1), and the one size nudge adds 1 to
    // the width.
    EXPECT_EQ(a->geometry(), QRect(start.topLeft() + QPoint(2, 1), start.size() + QSize(1, 0)));
    // Four nudges give one step, as successive nudges of the same selection are merged. A single
    // undo therefore returns to the start.
    EXPECT_EQ(stack().count(), steps + 1);
    stack().undo();
    EXPECT_EQ(a->geometry(), start);
}

TEST_F(EditingCommands, DeleteEmptiesTheClipboardAndUndoBringsTheObjectsBack)
{
    QWidget* label = create(kindLabel, {300, 300});
    // The three objects to be deleted belong to three different name lists of the page. The button
    // stays, to show later where the restored frames go.
    QWidget* image = create(kindImage, {100, 100});
    QWidget* media = create(kindMediaPlayer, {400, 100});
    QWidget* button = create(kindButton, {50, 380});
    // A reference to the live page, while the lists below are copies taken before the deletion.
    const A_CForm& page = current().page();
    const QStringList texts = page.TextViewerNames;
    const QStringList pictures = page.PictureViewerNames;
    const QStringList media_ = page.MediaObjectNames;
    const QStringList order = childNames(current());
    const size_t frames = resizer().frames().size();
    select({image});
    // Locked before the deletion, so that undo has a lock to bring back.
    actions().lock->trigger();
    select({label, image, media});
    actions().copy->trigger();
    EXPECT_TRUE(actions().paste->isEnabled());
    actions().deleteObjects->trigger();
    EXPECT_EQ(resizer().frames().size(), frames - 3);
    EXPECT_TRUE(commands().clipboard().isEmpty());
    // The deleted widgets are still read here and are expected back under the same pointers after
    // undo, so a deletion has to keep them alive as long as its step can be undone.
    EXPECT_FALSE(page.TextViewerNames.contains(label->objectName()));
    EXPECT_FALSE(page.PictureViewerNames.contains(image->objectName()));
    EXPECT_FALSE(page.MediaObjectNames.contains(media->objectName()));
    EXPECT_EQ(m_form->objectList().box().currentIndex(), 0) << "the page is shown";

    stack().undo();
    // Undo has to put the objects back at their old places in the stacking order, not on top.
    EXPECT_EQ(childNames(current()), order);
    EXPECT_EQ(page.TextViewerNames, texts);
    EXPECT_EQ(page.PictureViewerNames, pictures);
    EXPECT_EQ(page.MediaObjectNames, media_);
    ASSERT_NE(resizer().frameOf(image), nullptr);
    EXPECT_TRUE(resizer().frameOf(image)->locked);
    // The button was created last, so its frame was last before the deletion. Restored frames that
    // were simply appended would now follow it.
    EXPECT_EQ(resizer().frames().back()->object, button) << "frames in their order";
    EXPECT_TRUE(label->isVisible());
    stack().redo();
    // Redo takes the frames away again, working on the widgets that undo had brought back.
    EXPECT_EQ(resizer().frameOf(label), nullptr);
}

TEST_F(EditingCommands, ClearEmptiesThePageAndItsNameLists)
{
    create(kindLabel, {300, 300});
    create(kindImage, {100, 100});
    const QStringList order = childNames(current());
    const QStringList texts = current().page().TextViewerNames;
    actions().clear->trigger();
    EXPECT_TRUE(resizer().frames().empty());
    EXPECT_TRUE(current().page().TextViewerNames.isEmpty());
    EXPECT_TRUE(current().page().PictureViewerNames.isEmpty());
    // The one entry left is that of the page itself.
    EXPECT_EQ(m_form->objectList().box().count(), 1);
    stack().undo();
    // The whole page comes back with one undo, in the old stacking order and with the old names.
    EXPECT_EQ(childNames(current()), order);
    EXPECT_EQ(current().page().TextViewerNames, texts);
}

TEST_F(EditingCommands, SendToBackKeepsThePagePicturesBeneath)
{
    create(kindButton, {300, 300});
    QWidget* top = create(kindButton, {100, 100});
    const QStringList before = childNames(current());
    select({top});
    actions().sendToBack->trigger();
    const QStringList after = childNames(current());
    // Asserted, so that a page with too few children fails here and not in a confusing comparison.
    ASSERT_GE(after.size(), 3);
    // The two page pictures keep the lowest places, so the back for an object is the third place,
    // just above them.
    EXPECT_EQ(after.mid(0, 3),
              (QStringList{"BackImage", "PageIconImage", top->objectName()}));
    stack().undo();
    EXPECT_EQ(childNames(current()), before);
    // The undo has put the button on top again, so raising it must leave the order alone.
    actions().bringToFront->trigger();
    EXPECT_EQ(childNames(current()), before) << "it was in front already";
}

TEST_F(EditingCommands, TheObjectListNamesThePageAndEveryObjectAndSelectsByClick)
{
    QWidget* label = create(kindLabel, {300, 300});
    QWidget* button = create(kindButton, {100, 100});
    QComboBox& box = m_form->objectList().box();
    // Entry 0 stands for the page, and one entry follows for each frame.
    ASSERT_EQ(box.count(), 1 + int(resizer().frames().size()));
    const TObjectListParts page = parseObjectListEntry(m_form->objectList().entryText(0));
    EXPECT_EQ(page.className, "TForm");
    EXPECT_EQ(page.name, current().page().PageName);
    // The button was created last, so its entry is the last one.
    const TObjectListParts last = parseObjectListEntry(m_form->objectList().entryText(box.count() - 1));
    EXPECT_EQ(last.display, objectPropertyText(*button, "CommentName"));
    EXPECT_EQ(last.kind, "[ Button ]");
    EXPECT_EQ(last.name, button->objectName());
    EXPECT_EQ(last.className, "TMButton");
    EXPECT_EQ(box.currentIndex(), box.count() - 1) << "the list follows the selection";

    // The entry before the last is the label, which was created just ahead of the button.
    m_form->objectList().choose(box.count() - 2);
    EXPECT_EQ(current().selectedObjects(), QList<QWidget*>{label});
    // Choosing the page's entry clears the selection, as the page itself has no frame.
    m_form->objectList().choose(0);
    EXPECT_TRUE(current().selectedObjects().isEmpty());
    m_form->objectList().setClosing(true);
    // The last entry would select the button if the list were still listening. The selection is
    // empty beforehand, so a change would be noticed.
    m_form->objectList().choose(box.count() - 1);
    EXPECT_TRUE(current().selectedObjects().isEmpty()) << "closing: the click is ignored";
    // Put back so that the rest of the fixture's life sees a list that works as usual.
    m_form->objectList().setClosing(false);
}

TEST(ObjectListEntry, TextAndPartsRoundTrip)
{
    // The display text goes in with a trailing blank and comes back without it, so the round trip
    // is exact except for that blank.
    const QString text = objectListEntryText({"My Text ", "Text", "Text1", "TMText"});
    EXPECT_TRUE(text.startsWith("My Text [ Text ]" + QString(222, ' ') + "::<::Text1::>::TMText"));
    const TObjectListParts parts = parseObjectListEntry(text);
    // Parsing has to separate the display text from the kind in brackets and to drop the long run
    // of blanks before the name.
    EXPECT_EQ(parts.display, "My Text");
    EXPECT_EQ(parts.kind, "[ Text ]");
    EXPECT_EQ(parts.name, "Text1");
    EXPECT_EQ(parts.className, "TMText");
    // The label is not simply the class name without its first letters: TMPFlash gives Flash,
    // TMRichTextBox gives RichText and TMPHtml gives Browser. A new class therefore needs an entry
    // of its own.
    const std::pair<const char*, const char*> labels[] = {
        {"TMLabel", "Label"},           {"TMButton", "Button"},   {"TMImageButton", "ImageButton"},
        {"TMImage", "Image"},           {"TMALabel", "ALabel"},   {"TMALinkLabel", "ALinkLabel"},
        {"TMText", "Text"},             {"TMSlideShow", "SlideShow"}, {"TMPFlash", "Flash"},
        {"TMScrollText", "ScrollText"}, {"TMMemo", "Memo"},       {"TMRichTextBox", "RichText"},
        {"TMPHtml", "Browser"},         {"TMAvi", "Avi"},         {"TMMediaPlayer", "MediaPlayer"},
        {"TMEdit", "Edit"},             {"TMRadioButton", "RadioButton"},
        {"TMCheckBox", "CheckBox"},     {"TMBevel", "Bevel"},
    };
    for (const auto& [className, label] : labels) {
        EXPECT_EQ(objectKindLabel(className), label);
        EXPECT_FALSE(objectListIcon(className).isNull()) << className;
    }
    // Icons have no comparison of their own, so they are rendered at the same size and compared as
    // images.
    EXPECT_NE(objectListIcon("TMLabel").pixmap(16).toImage(),
              objectListIcon("TMButton").pixmap(16).toImage());
    EXPECT_NE(objectListIcon("TForm").pixmap(16).toImage(),
              objectListIcon("TMLabel").pixmap(16).toImage());
    // A class that is not an object kind gets an empty label, and callers can test for that.
    EXPECT_TRUE(objectKindLabel("TImage").isEmpty());
}

TEST_F(EditingCommands, CopiedObjectsTravelThroughTheSystemClipboard)
{
    QWidget* label = create(kindLabel, {300, 300});
    // A caption that can be recognised both in the clipboard text and on the pasted object.
    setObjectProperty(*label, "Caption", TDfmValue::fromString("Travels"));
    select({label});
    actions().copy->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(objectBlocksMimeType));
    EXPECT_TRUE(data->text().contains("Travels"));
    // Deleting empties the designer's own clipboard, so the paste below has to take its objects
    // from the system clipboard.
    actions().deleteObjects->trigger();
    ASSERT_TRUE(commands().clipboard().isEmpty());
    // The same blocks as another designer puts them there.
    auto* elsewhere = new QMimeData;
    // The formats are copied before the clipboard is given new data, because the clipboard owns
    // the old data and its pointer must not be used after that.
    for (const QString& format : {QString(objectBlocksMimeType), QStringLiteral("text/plain")})
        elsewhere->setData(format, data->data(format));
    // The clipboard takes ownership of the new data, so the test does not delete it.
    QApplication::clipboard()->setMimeData(elsewhere);
    EXPECT_TRUE(actions().paste->isEnabled()) << "the system clipboard offers objects";
    actions().paste->trigger();
    const QList<QWidget*> pasted = current().selectedObjects();
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(kindOf(*pasted[0]), kindLabel);
    // The caption shows that the properties came along, not just an object of the same kind.
    EXPECT_EQ(objectPropertyText(*pasted[0], "Caption"), "Travels");
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(EditingCommands, BadClipboardContentIsRefusedAndChangesNothing)
{
    create(kindLabel, {300, 300});
    const size_t frames = resizer().frames().size();
    const int steps = stack().count();
    QApplication::clipboard()->setText("just words");
    EXPECT_FALSE(actions().paste->isEnabled()) << "no objects on offer";
    // The action is off, so the paste is called directly to reach the refusal itself.
    commands().paste();
    // The text has the form of an object block, but its Left is not a number. That is enough for
    // paste to be offered, and the fault is found when the block is read.
    QApplication::clipboard()->setText("object Label9: TMLabel\r\n  Left = oops\r\nend\r\n");
    EXPECT_TRUE(actions().paste->isEnabled()) << "it looks like objects";
    actions().paste->trigger();
    EXPECT_EQ(resizer().frames().size(), frames);
    // A refused paste must not leave an empty step on the stack, nor a part of the objects on the
    // page.
    EXPECT_EQ(stack().count(), steps);
    // One message for each of the two attempts, with different wording for no objects and for
    // objects that cannot be read.
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_TRUE(m_messages.shown[0].text.contains("no objects"));
    EXPECT_TRUE(m_messages.shown[1].text.contains("cannot be pasted"));
}

TEST_F(EditingCommands, UndoingEverySaveableEditSavesTheProjectAsBeforeAndRedoAsAfter)
{
    // The project as saved before the first edit, which is what undoing everything has to
    // reproduce byte for byte.
    const QMap<QString, QByteArray> before = save();
    QWidget* label = create(kindLabel, {300, 300});
    QWidget* image = create(kindImage, {100, 100});
    QWidget* media = create(kindMediaPlayer, {400, 100});
    QWidget* button = create(kindButton, {50, 380});
    select({label});
    actions().copy->trigger();
    actions().paste->trigger();
    actions().clone->trigger();
    select({label, image, button});
    actions().lock->trigger();
    // The second trigger unlocks the three objects again, as the commands that follow would pass
    // over locked ones.
    actions().lock->trigger();
    for (const TCommandItem<TAlignCommand>& item : actions().aligns)
        item.action->trigger();
    for (TSizeCommand command : {TSizeCommand::WidthToSmallest, TSizeCommand::WidthToLargest,
                                 TSizeCommand::HeightToSmallest, TSizeCommand::HeightToLargest}) {
        sizeItem(command)->trigger();
    }
    // One answer for each of the two value commands below; with one missing, the second would
    // count as cancelled and change nothing.
    for (int i = 0; i < 2; ++i)
        m_dialogs.answers.push_back([](QDialog& dialog) {
            static_cast<TObjectSizeForm&>(dialog).valueBox().setValue(90);
            return int(QDialog::Accepted);
        });
    sizeItem(TSizeCommand::WidthToValue)->trigger();
    sizeItem(TSizeCommand::HeightToValue)->trigger();
    // Runs all nudges on one selection, moves and size changes alike, so merged steps are part of
    // the chain as well.
    for (const TCommandItem<TNudge>& nudge : actions().nudges)
        nudge.action->trigger();
    select({button});
    actions().sendToBack->trigger();
    select({media});
    actions().bringToFront->trigger();
    // Deletes the media player just brought to the front, so undo has to restore it before it can
    // undo the change of order.
    actions().deleteObjects->trigger();
    actions().selectAll->trigger();
    select({image});
    actions().sendToBack->trigger();
    actions().clear->trigger();
    // Created on the emptied page, so the saved state differs from a page that was merely cleared.
    create(kindText, {24, 24});
    nudgeItem(TNudge::ShiftDown)->trigger();
    const QMap<QString, QByteArray> after = save();
    // If both saves were equal, the comparisons below would pass without undo or redo doing
    // anything.
    ASSERT_NE(after, before);

    // Goes back over the save as well: saving must leave the earlier steps on the stack, or the
    // first state could not be reached.
    while (stack().canUndo())
        stack().undo();
    EXPECT_EQ(save(), before);
    while (stack().canRedo())
        stack().redo();
    // Redo has to rebuild the same bytes, so names and order given to new objects must not be
    // worked out afresh with another result.
    EXPECT_EQ(save(), after);
}

} // namespace
