/*
 * Shows the current target's sheet as a two-column table and writes edits of the value column back
 * into the target as undo steps. Showing a page or object, or clearing, first leaves an open
 * editor, then swaps m_target and rebuilds m_sheet and its items in fill(). Typed text comes in
 * through cellChanged() and is applied as partial; leaving the cell applies it again in full
 * through finishEdit(), while picked values go through storePicked(). m_filling marks cell changes
 * the grid makes itself and m_applying marks its own pushes onto the undo stack, so that neither
 * comes back as an edit by the author.
 */
#include "property_grid.h"

#include "action_rows.h"
#include "cell_states.h"
#include "design_core/designer_document.h"
#include "design_surface/edit_form.h"
#include "object_sheets.h"
#include "page_links.h"
#include "page_name_check.h"
#include "page_sheet.h"
#include "property_delegate.h"
#include "services/message_service.h"
#include "storage/page_kind.h"

#include <QHeaderView>

namespace {

// Rows after which an object that sizes itself takes its content's size.
bool changesContentSize(const QString& label)
{
    return label == u"Caption" || label == u"Font" || label == u"AutoSize" || label == u"Text";
}

// The rows that show where an object lies and how large it is.
bool showsBounds(const TRowDefinition& row)
{
    return row.field == u"Left" || row.field == u"Top" || row.field == u"Width" ||
           row.field == u"Height";
}

} // namespace

TPropertyGrid::TPropertyGrid(QWidget* parent)
    : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("PropertyGrid"));
    setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    setColumnWidth(0, keyColumnWidth);
    setColumnWidth(1, valueColumnWidth);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new TPropertyDelegate(*this));
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    // itemChanged also fires when code sets an item, so cellChanged() relies on m_filling to tell
    // typing from the grid's own writes.
    connect(this, &QTableWidget::itemChanged, this, &TPropertyGrid::cellChanged);
    // itemDelegate() returns the delegate installed at this moment, so this must stay after
    // setItemDelegate(); a delegate set later would need the connection made again.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { finishEdit(currentRow()); });
}

void TPropertyGrid::setDocument(TDesignerDocument* document)
{
    // The old stack is cut off before the switch, or its undo steps would go on refilling a grid
    // that shows another project.
    if (m_document)
        disconnect(&m_document->undoStack(), nullptr, this, nullptr);
    m_document = document;
    clearSheet();
    if (!document)
        return;
    // indexChanged comes for undo and redo, but also for each push. The grid's own pushes are
    // skipped here because apply() and storePicked() update the cells themselves, and a refill
    // would replace the text being typed.
    connect(&document->undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (m_applying)
            return;
        refill();
        Q_EMIT edited();
    });
}

void TPropertyGrid::showPage(A_CForm& page)
{
    leaveOpenEditor();
    m_target = TGridTarget::ofPage(page);
    fill();
}

void TPropertyGrid::showObject(QWidget& object, A_CForm& page)
{
    leaveOpenEditor();
    m_target = TGridTarget::ofObject(object, page);
    fill();
}

// An in-place editor belongs to the sheet it was opened on: it is left, and
// what it holds applied in full to its own target, before another sheet
// takes the rows.
void TPropertyGrid::leaveOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The row is read before the index is cleared: afterwards currentRow() is -1, and finishEdit()
    // would return without applying anything in full.
    const int row = currentRow();
    setCurrentIndex(QModelIndex()); // commits the editor's text and closes it
    finishEdit(row);
}

void TPropertyGrid::refill()
{
    fill();
}

void TPropertyGrid::clearSheet()
{
    leaveOpenEditor();
    m_target = {};
    fill();
}

void TPropertyGrid::fill()
{
    // Putting items into the table raises itemChanged, which cellChanged() would otherwise apply
    // to the target as if it had been typed.
    m_filling = true;
    const int current = currentRow();
    const int currentColumn = std::max(currentIndex().column(), 0);
    setUpdatesEnabled(false);
    // Both start empty, so an invalid target, or an object kind without a sheet, leaves a grid
    // with no rows.
    m_sheet = {};
    m_context = {};
    if (m_target.isValid()) {
        m_context.page = m_target.page();
        if (m_document)
            m_context.subPageNames = m_document->pages().subPageNames;
        m_context.objectSelected = m_target.isObject();
        const TSheetDefinition* sheet =
            m_target.isObject() ? objectSheet(m_target.kind()) : &pageSheet();
        if (sheet)
            m_sheet = fillSheet(*sheet, m_target, m_context);
    }
    setRowCount(static_cast<int>(m_sheet.rows.size()));
    for (int row = 0; row < rowCount(); ++row)
        showRow(row);
    // A shorter sheet moves the current cell to its last row: with row 9 current and 6 rows now,
    // row 5 is taken. With no current cell, current is -1 and none is set.
    if (current >= rowCount() && rowCount() > 0)
        setCurrentCell(rowCount() - 1, currentColumn);
    setUpdatesEnabled(true);
    m_filling = false;
}

void TPropertyGrid::showRow(int row)
{
    // Items are made whole before they enter the table, so that each row
    // costs the view two insertions rather than a change per property.
    const TSheetRow& sheetRow = m_sheet.rows[static_cast<size_t>(row)];
    auto* key = new QTableWidgetItem(sheetRow.label);
    // Without ItemIsEditable the name column never opens an editor, although the edit triggers
    // cover every way of starting one.
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* value = new QTableWidgetItem(sheetRow.value);
    value->setData(cellKindRole, static_cast<int>(sheetRow.kind));
    value->setData(pickListRole, sheetRow.pickList);
    // A choice with an empty list has nothing to pick from, so it is locked like a read-only cell.
    const bool frozen = sheetRow.kind == TCellKind::ReadOnly ||
                        (sheetRow.kind == TCellKind::Choice && sheetRow.pickList.isEmpty());
    value->setFlags(frozen ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    // The table takes ownership of both items and deletes those they replace, so pointers to a
    // row's old items must not be kept across this call.
    setItem(row, 0, key);
    setItem(row, 1, value);
}

int TPropertyGrid::rowOf(const QString& label) const
{
    // When labels repeat, the first row wins.
    for (size_t row = 0; row < m_sheet.rows.size(); ++row)
        if (m_sheet.rows[row].label == label)
            return static_cast<int>(row);
    return -1;
}

int TPropertyGrid::rowOfList(TPickList list) const
{
    // Definitions and rows share one index, so a position found here is also the table row.
    for (size_t row = 0; row < m_sheet.definitions.size(); ++row)
        if (m_sheet.definitions[row]->pickList == list)
            return static_cast<int>(row);
    return -1;
}

TRowPicker TPropertyGrid::pickerAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_sheet.rows[static_cast<size_t>(row)].picker
                                        : TRowPicker::None;
}

const TRowDefinition* TPropertyGrid::definitionAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_sheet.definitions[static_cast<size_t>(row)] : nullptr;
}

QString TPropertyGrid::valueAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_sheet.rows[static_cast<size_t>(row)].value : QString();
}

bool TPropertyGrid::isDisabledCell(int row) const
{
    return cellShowsDisabled(m_sheet, row, m_context);
}

std::optional<TFont> TPropertyGrid::rowFont(int row) const
{
    if (row < 0 || row >= rowCount() || !m_target.isValid())
        return std::nullopt;
    const TRowRule& rule = m_sheet.definitions[static_cast<size_t>(row)]->rule;
    if (!rule.current)
        return std::nullopt;
    const QVariant value = rule.current(m_target);
    // A row's current value has the type of its field, so a picture row, for example, is turned
    // away here even though it has a value for its picker.
    if (value.metaType() != QMetaType::fromType<TFont>())
        return std::nullopt;
    return value.value<TFont>();
}

void TPropertyGrid::setCellText(int row, const QString& text)
{
    if (row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, 1);
    // This raises itemChanged, so the text passes through cellChanged() and is applied as partial,
    // just as typing is.
    item(row, 1)->setText(text);
}

void TPropertyGrid::finishEdit(int row)
{
    if (m_filling || row < 0 || row >= rowCount())
        return;
    apply(row, true);
}

bool TPropertyGrid::editRow(const QString& label, const QString& text)
{
    const int row = rowOf(label);
    if (row < 0)
        return false;
    setCellText(row, text);
    // Applying the text may have rebuilt the sheet and moved the row, so the label is looked up
    // again. If it is gone, rowOf() gives -1, which finishEdit() ignores.
    finishEdit(rowOf(label) == row ? row : rowOf(label));
    return true;
}

void TPropertyGrid::pressEditButton(int row)
{
    if (row >= 0 && row < rowCount())
        Q_EMIT editButtonPressed(row);
}

QString TPropertyGrid::baseFolder() const
{
    return m_document ? m_document->baseFolder() : QString();
}

QVariant TPropertyGrid::currentValue(int row) const
{
    if (row < 0 || row >= rowCount() || !m_target.isValid())
        return {};
    const TRowRule& rule = m_sheet.definitions[static_cast<size_t>(row)]->rule;
    return rule.current ? rule.current(m_target) : QVariant();
}

void TPropertyGrid::storePicked(int row, const QVariant& value)
{
    if (row < 0 || row >= rowCount() || !m_target.isValid())
        return;
    const TRowDefinition& definition = *m_sheet.definitions[static_cast<size_t>(row)];
    if (!definition.rule.store)
        return;
    // Raised around the push so that indexChanged neither refills the sheet nor emits edited() a
    // second time.
    m_applying = true;
    TRowEdit edit = storeRowValue(m_target, definition, value, editPlace(row));
    // The undo stack takes ownership of the step and calls its redo() at once, when the target
    // already holds the new value. Without a document the value is stored but cannot be undone.
    if (edit.step && m_document)
        m_document->undoStack().push(edit.step.release());
    m_applying = false;
    // A row may show something other than its usual text right after a pick; render is the
    // fallback.
    const TRowRule::Render& shown =
        definition.rule.shownAfterPick ? definition.rule.shownAfterPick : definition.rule.render;
    setCellQuietly(row, shown(m_target));
    m_target.showObjectChanges();
    showGeometry(row);
    Q_EMIT edited();
}

void TPropertyGrid::cellChanged(QTableWidgetItem* changed)
{
    if (m_filling || changed->column() != 1)
        return;
    const int row = changed->row();
    // apply() reads the text from m_sheet and not from the item, so the sheet must be updated
    // first.
    m_sheet.rows[static_cast<size_t>(row)].value = changed->text();
    apply(row, false);
}

// An edit may size the object (AutoSize, a display style, a longer
// caption): its geometry rows show its bounds now, but the row being
// edited keeps the text typed into it.
void TPropertyGrid::showGeometry(int editedRow)
{
    if (!m_target.isObject())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const TRowDefinition& definition = *m_sheet.definitions[static_cast<size_t>(row)];
        if (row == editedRow || !showsBounds(definition))
            continue;
        const QString now = definition.rule.render(m_target);
        if (now != m_sheet.rows[static_cast<size_t>(row)].value)
            setCellQuietly(row, now);
    }
}

void TPropertyGrid::setCellQuietly(int row, const QString& text)
{
    // The earlier flag is restored rather than cleared, so a call made during a fill would not end
    // the fill's protection early. Sheet and item are written together to keep them equal.
    const bool filling = m_filling;
    m_filling = true;
    m_sheet.rows[static_cast<size_t>(row)].value = text;
    item(row, 1)->setText(text);
    m_filling = filling;
}

// Runs the row's rule on the text in m_sheet, pushes the resulting step, then updates whatever the
// change affects. Rows without an apply rule, which only pickers write, return at once, as does a
// call made while another edit is being applied.
void TPropertyGrid::apply(int row, bool full)
{
    const TRowDefinition& definition = *m_sheet.definitions[static_cast<size_t>(row)];
    if (!definition.rule.apply || !m_target.isValid() || m_applying)
        return;
    const QString text = m_sheet.rows[static_cast<size_t>(row)].value;
    // Taken before anything is stored: it restores a refused page name, and it is the name under
    // which links to the page are found.
    const QString oldValue = definition.rule.render(m_target);
    // A name on its way may begin like another page's: it is taken, and
    // checked, once its cell is left.
    const bool pageName = definition.place == TRowPlace::PageName;
    if (pageName && !full)
        return;
    if (pageName && m_document && pageNameTaken(m_document->pages(), *m_target.page(), text)) {
        showInformation(duplicatePageNameMessage(text));
        setCellQuietly(row, oldValue);
        return;
    }
    // The actions that show the page by its name may follow it, in the same step.
    const TPageLinks links = pageName && m_document && text != oldValue
                                 ? linksToPage(m_document->pages(), oldValue)
                                 : TPageLinks{};
    // Asked only when the name really changes and something links to it. Both the search and the
    // question come before the rename, while the links still carry the old name.
    const bool following = links.count() > 0 && askToFollowRename(links, oldValue, text);
    m_applying = true;
    TRowEdit edit = applyRowText(m_target, definition, text, full, editPlace(row));
    if (edit.step && m_document) {
        QUndoStack& stack = m_document->undoStack();
        // The macro joins the rename and the link changes that followRename() pushes, so that a
        // single undo reverts them all.
        if (following)
            stack.beginMacro(QStringLiteral("Rename ") + oldValue);
        stack.push(edit.step.release());
        if (following) {
            followRename(links, text, stack);
            stack.endMacro();
        }
    }
    // Ends the merging of typed changes. While m_edit is 4, each keystroke's step carries 4;
    // leaving the cell applies with 4 as well and then counts to 5, so later typing starts a new
    // step.
    if (full)
        ++m_edit;
    m_applying = false;
    const TApplyOutcome& outcome = edit.outcome;
    if (!outcome.message.isEmpty())
        showInformation(outcome.message);
    // The rule may want another text in the cell, such as a number brought within its limits.
    if (outcome.cellText)
        setCellQuietly(row, *outcome.cellText);
    if (!outcome.stored)
        return;
    m_target.showObjectChanges();
    showGeometry(row);
    // The head of an action decides on the rows below it, so those are reshaped; a new browser
    // style rebuilds the whole sheet.
    if (definition.place == TRowPlace::ActionHead)
        reshapeActionRows(row);
    else if (definition.place == TRowPlace::BrowserStyle)
        refill();
    Q_EMIT edited();
}

TRowEditPlace TPropertyGrid::editPlace(int row) const
{
    // Only an object that sizes itself takes its content's size.
    const bool sizesItself = m_target.isObject() && m_target.object() &&
                             selfSizingOf(*m_target.object()) != TSelfSizing::None;
    const QString& label = m_sheet.definitions[static_cast<size_t>(row)]->label;
    // Typing a Caption on a self-sizing object asks for a fit to its content; typing its Left does
    // not, nor does a Caption on an object of fixed size.
    return {baseFolder(), changesContentSize(label) && sizesItself, m_edit};
}

void TPropertyGrid::reshapeActionRows(int head)
{
    const auto first = static_cast<size_t>(head);
    // The three rows below the head must exist: a head at row 5 needs rows 6 to 8, so at least 9
    // rows.
    const bool hadRows = first + 3 < m_sheet.rows.size();
    // Only an object's action that has rows, in a sheet with room for them, can be reshaped in
    // place; otherwise the whole sheet is built again.
    if (!m_target.isObject() || !hadRows ||
        !actionRowShape(m_sheet.rows[first].value, false).hasRows) {
        refill();
        return;
    }
    const bool relabelled = shapeActionRows(m_sheet.rows, first, m_context);
    for (int row = head + 1; row <= head + 3; ++row)
        showRow(row);
    // Once relabelled, the first row below the head is emptied quietly, so that clearing it is not
    // applied as an edit. It follows showRow(), which has just replaced the item.
    if (relabelled)
        setCellQuietly(head + 1, QString());
    viewport()->update();
}
