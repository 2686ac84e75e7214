#include "property_grid.h"

#include "action_rows.h"
#include "cell_states.h"
#include "design_core/designer_document.h"
#include "design_surface/edit_form.h"
#include "grid_edit_command.h"
#include "object_sheets.h"
#include "page_links.h"
#include "page_name_check.h"
#include "project/page_name_lists.h"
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

// Where a renamed object's old name is looked for: the list its kind joins,
// and for Buttons, Edits and CheckBoxes the text viewers' too.
QStringList* renamedNameListOf(A_CForm& page, TObjectKind kind)
{
    if (kind == kindButton || kind == kindEdit || kind == kindCheckBox)
        return &page.TextViewerNames;
    return nameListOf(page, kind);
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
    connect(this, &QTableWidget::itemChanged, this, &TPropertyGrid::cellChanged);
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { finishEdit(currentRow()); });
}

void TPropertyGrid::setDocument(TDesignerDocument* document)
{
    if (m_document)
        disconnect(&m_document->undoStack(), nullptr, this, nullptr);
    m_document = document;
    clearSheet();
    if (!document)
        return;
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
    m_filling = true;
    const int current = currentRow();
    const int currentColumn = std::max(currentIndex().column(), 0);
    setUpdatesEnabled(false);
    m_rows.clear();
    m_definitions.clear();
    m_context = {};
    if (m_target.isValid()) {
        m_context.page = m_target.page();
        if (m_document)
            m_context.subPageNames = m_document->pages().subPageNames;
        m_context.objectSelected = m_target.isObject();
        const TSheetDefinition* sheet = m_target.isObject() ? objectSheet(m_target.kind()) : &pageSheet();
        if (sheet) {
            TFilledSheet filled = fillSheet(*sheet, m_target.data(), m_context);
            m_rows = std::move(filled.rows);
            m_definitions = std::move(filled.definitions);
        }
    }
    setRowCount(static_cast<int>(m_rows.size()));
    for (int row = 0; row < rowCount(); ++row)
        showRow(row);
    if (current >= rowCount() && rowCount() > 0)
        setCurrentCell(rowCount() - 1, currentColumn);
    setUpdatesEnabled(true);
    m_filling = false;
}

void TPropertyGrid::showRow(int row)
{
    // Items are made whole before they enter the table, so that each row
    // costs the view two insertions rather than a change per property.
    const TSheetRow& sheetRow = m_rows[static_cast<size_t>(row)];
    auto* key = new QTableWidgetItem(sheetRow.label);
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* value = new QTableWidgetItem(sheetRow.value);
    value->setData(cellKindRole, static_cast<int>(sheetRow.kind));
    value->setData(pickListRole, sheetRow.pickList);
    const bool frozen = sheetRow.kind == TCellKind::ReadOnly ||
                        (sheetRow.kind == TCellKind::Choice && sheetRow.pickList.isEmpty());
    value->setFlags(frozen ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(row, 0, key);
    setItem(row, 1, value);
}

int TPropertyGrid::rowOf(const QString& label) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].label == label)
            return static_cast<int>(row);
    return -1;
}

QString TPropertyGrid::valueAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)].value : QString();
}

bool TPropertyGrid::isDisabledCell(int row) const
{
    return cellShowsDisabled(m_rows, row, m_context);
}

std::optional<TFont> TPropertyGrid::rowFont(int row) const
{
    if (row < 0 || row >= rowCount() || !m_target.isValid())
        return std::nullopt;
    const TRowRule& rule = m_definitions[static_cast<size_t>(row)]->rule;
    if (!rule.current)
        return std::nullopt;
    const QVariant value = rule.current(m_target.data());
    if (value.metaType() != QMetaType::fromType<TFont>())
        return std::nullopt;
    return value.value<TFont>();
}

void TPropertyGrid::setCellText(int row, const QString& text)
{
    if (row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, 1);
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
    const TRowRule& rule = m_definitions[static_cast<size_t>(row)]->rule;
    return rule.current ? rule.current(m_target.data()) : QVariant();
}

void TPropertyGrid::storePicked(int row, const QVariant& value)
{
    if (row < 0 || row >= rowCount() || !m_target.isValid())
        return;
    const TRowDefinition& definition = *m_definitions[static_cast<size_t>(row)];
    if (!definition.rule.store)
        return;
    m_applying = true;
    const TTargetState before = m_target.capture();
    const QString oldValue = definition.rule.render(m_target.data());
    definition.rule.store(m_target.data(), value);
    afterApplied(row, oldValue);
    if (m_document)
        m_document->undoStack().push(
            new TGridEditCommand(m_target, definition.label, before, m_target.capture(), false));
    m_applying = false;
    const TRowRule::Render& shown =
        definition.rule.shownAfterPick ? definition.rule.shownAfterPick : definition.rule.render;
    setCellQuietly(row, shown(m_target.data()));
    m_target.showObjectChanges();
    showGeometry(row);
    Q_EMIT edited();
}

void TPropertyGrid::cellChanged(QTableWidgetItem* changed)
{
    if (m_filling || changed->column() != 1)
        return;
    const int row = changed->row();
    m_rows[static_cast<size_t>(row)].value = changed->text();
    apply(row, false);
}

// An edit may size the object (AutoSize, a display style, a longer
// caption): its geometry rows show its bounds now, but the row being
// edited keeps the text typed into it.
void TPropertyGrid::showGeometry(int editedRow)
{
    if (!m_target.isObject())
        return;
    for (const char* label : {"Left", "Top", "Width", "Height"}) {
        const int row = rowOf(QLatin1String(label));
        if (row < 0 || row == editedRow)
            continue;
        const QString now = m_definitions[static_cast<size_t>(row)]->rule.render(m_target.data());
        if (now != m_rows[static_cast<size_t>(row)].value)
            setCellQuietly(row, now);
    }
}

void TPropertyGrid::setCellQuietly(int row, const QString& text)
{
    const bool filling = m_filling;
    m_filling = true;
    m_rows[static_cast<size_t>(row)].value = text;
    item(row, 1)->setText(text);
    m_filling = filling;
}

void TPropertyGrid::apply(int row, bool full)
{
    const TRowDefinition& definition = *m_definitions[static_cast<size_t>(row)];
    if (!definition.rule.apply || !m_target.isValid() || m_applying)
        return;
    const QString text = m_rows[static_cast<size_t>(row)].value;
    const QString oldValue = definition.rule.render(m_target.data());
    // A name on its way may begin like another page's: it is taken, and
    // checked, once its cell is left.
    const bool pageName = !m_target.isObject() && definition.label == u"Page name";
    if (pageName && !full)
        return;
    if (pageName && m_document && pageNameTaken(m_document->pages(), *m_target.page(), text)) {
        messageService().show(duplicatePageNameMessage(text), QStringLiteral("Information"),
                              TMessageIcon::Information, TMessageButtons::Ok);
        setCellQuietly(row, oldValue);
        return;
    }
    // The actions that show the page by its name may follow it, in the same step.
    const TPageLinks links = pageName && m_document && text != oldValue
                                 ? linksToPage(m_document->pages(), oldValue)
                                 : TPageLinks{};
    const bool following = links.count() > 0 && askToFollowRename(links, oldValue, text);
    m_applying = true;
    const TTargetState before = m_target.capture();
    const TApplyOutcome outcome = definition.rule.apply(m_target.data(), text, full);
    if (outcome.stored)
        afterApplied(row, oldValue);
    if (outcome.stored && m_document) {
        QUndoStack& stack = m_document->undoStack();
        if (following)
            stack.beginMacro(QStringLiteral("Rename ") + oldValue);
        stack.push(new TGridEditCommand(m_target, definition.label, before, m_target.capture(),
                                        true, m_edit));
        if (following) {
            followRename(links, text, stack);
            stack.endMacro();
        }
    }
    if (full)
        ++m_edit;
    m_applying = false;
    if (!outcome.message.isEmpty())
        messageService().show(outcome.message, QStringLiteral("Information"),
                              TMessageIcon::Information, TMessageButtons::Ok);
    if (outcome.cellText)
        setCellQuietly(row, *outcome.cellText);
    if (!outcome.stored)
        return;
    m_target.showObjectChanges();
    showGeometry(row);
    if (definition.place == TRowPlace::ActionHead)
        reshapeActionRows(row);
    else if (definition.label == u"Browser Style")
        refill();
    Q_EMIT edited();
}

void TPropertyGrid::afterApplied(int row, const QString& oldValue)
{
    const TRowDefinition& definition = *m_definitions[static_cast<size_t>(row)];
    const QString& label = definition.label;
    if (changesContentSize(label) && m_target.isObject() && m_target.object() &&
        selfSizingOf(*m_target.object()) != TSelfSizing::None)
        m_target.fitObjectToContent();
    if (label == u"Caption" || label == u"Text")
        m_target.keepBackupText();
    if (m_target.isObject() && label == u"Name") {
        renameInPageLists(oldValue, m_rows[static_cast<size_t>(row)].value);
    } else if (!m_target.isObject() && definition.place == TRowPlace::ActionHead) {
        A_CForm& page = *m_target.page();
        page.Files.clear();
        page.Parameter.clear();
        page.Closeb = QStringLiteral("False");
    } else if (label == u"Browser Style") {
        clearBrowserContentForStyle(row);
    } else if (label == u"Avi File") {
        m_target.loadObjectClip(baseFolder());
    } else if (label == u"MouseEnterSoundType") {
        m_target.followEnterSound();
    }
}

// A new style whose content row differs from the one shown starts it empty.
void TPropertyGrid::clearBrowserContentForStyle(int styleRow)
{
    TSheetRow content;
    if (!browserContentRow(m_rows[static_cast<size_t>(styleRow)].value, content))
        return;
    const auto below = static_cast<size_t>(styleRow) + 1;
    const bool shown = below < m_definitions.size() && m_definitions[below]->place == TRowPlace::BrowserContent;
    if (shown && m_rows[below].label == content.label)
        return;
    for (const TRowDefinition& definition : *objectSheet(m_target.kind()))
        if (definition.place == TRowPlace::BrowserContent)
            definition.rule.apply(m_target.data(), QString(), true);
}

void TPropertyGrid::renameInPageLists(const QString& oldName, const QString& newName)
{
    QStringList* names = renamedNameListOf(*m_target.page(), m_target.kind());
    if (!names)
        return;
    const qsizetype last = names->lastIndexOf(oldName);
    if (last >= 0)
        (*names)[last] = newName;
}

void TPropertyGrid::reshapeActionRows(int head)
{
    const auto first = static_cast<size_t>(head);
    const bool hadRows = first + 3 < m_rows.size();
    if (!m_target.isObject() || !hadRows || !actionRowShape(m_rows[first].value, false).hasRows) {
        refill();
        return;
    }
    const bool relabelled = shapeActionRows(m_rows, first, m_context);
    for (int row = head + 1; row <= head + 3; ++row)
        showRow(row);
    if (relabelled)
        setCellQuietly(head + 1, QString());
    viewport()->update();
}
