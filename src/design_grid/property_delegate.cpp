/*
 * Draws the cells of the property grid and makes, fills and reads their editors. The cell kind
 * stored in the model decides which editor opens. User edits emit commitData at once; the view
 * answers by calling setModelData, which writes to the model only if the text differs. In the
 * other direction setEditorData brings the model's text into the editor. Painting splits by
 * column: labels are drawn here in full, while values get special drawing where a row calls for it
 * and the standard drawing otherwise.
 */
#include "property_delegate.h"

#include "cell_key_filter.h"
#include "pick_lists.h"
#include "property_grid.h"
#include "sheet_row.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

namespace {

constexpr int iconSize = 16;
constexpr int iconLeft = 2;
// With or without an icon, every label starts at the same place.
constexpr int labelLeft = iconSize + 10;
constexpr int swatchWidth = 20;
// The label keeps a margin from the value column's edge.
constexpr int labelRightMargin = 2;

// Shared by the painting and the tool tip test, so both agree on the room a label has. A cell 150
// pixels wide leaves 150 - 26 - 2 = 122.
QRect labelRect(const QRect& cell)
{
    return cell.adjusted(labelLeft, 0, -labelRightMargin, 0);
}

TCellKind kindOf(const QModelIndex& index)
{
    return static_cast<TCellKind>(index.data(cellKindRole).toInt());
}

// A line with the "..." button; the line takes typing only for the
// dialog-or-typed cells.
QWidget* dialogEditor(QWidget* parent, bool typed, TPropertyGrid& grid, int row, TCellKeys keys)
{
    auto* editor = new QWidget(parent);
    auto* line = new QLineEdit(editor);
    line->setObjectName(QStringLiteral("CellLine"));
    line->setReadOnly(!typed);
    line->setFrame(false);
    new TCellKeyFilter(keys, *line);
    auto* button = new QToolButton(editor);
    button->setObjectName(QStringLiteral("EditButton"));
    button->setText(QStringLiteral("..."));
    // The row number is copied when the editor is made, so the button reports the row it was
    // opened for. With the grid as context, the connection ends when the grid is destroyed.
    QObject::connect(button, &QToolButton::clicked, &grid,
                     [&grid, row] { grid.pressEditButton(row); });
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(line, 1);
    layout->addWidget(button);
    // Focus given to the outer widget goes on to the line; without this, typing would not reach it
    // when the view opens the editor.
    editor->setFocusProxy(line);
    return editor;
}

} // namespace

TPropertyDelegate::TPropertyDelegate(TPropertyGrid& grid)
    : QStyledItemDelegate(&grid)
    , m_grid(grid)
{
}

QWidget* TPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const
{
    const TRowDefinition* definition = m_grid.definitionAt(index.row());
    const TCellKeys keys = definition ? definition->keys : TCellKeys::Any;
    // createEditor() is const but emitting commitData is not, so the lambdas need a non-const
    // pointer.
    auto* self = const_cast<TPropertyDelegate*>(this);
    switch (kindOf(index)) {
    case TCellKind::Choice:
    case TCellKind::ChoiceOrTyped: {
        auto* box = new QComboBox(parent);
        box->setMaxVisibleItems(16);
        box->addItems(index.data(pickListRole).toStringList());
        box->setEditable(kindOf(index) == TCellKind::ChoiceOrTyped);
        // A pick is applied at once, as typing is.
        connect(box, &QComboBox::activated, self, [self, box] { Q_EMIT self->commitData(box); });
        // Only an editable box has a line edit. textEdited reports typing alone, so text put in by
        // setEditorData does not come back as a commit.
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, self,
                    [self, box] { Q_EMIT self->commitData(box); });
        return box;
    }
    case TCellKind::Dialog:
    case TCellKind::DialogOrTyped: {
        QWidget* editor = dialogEditor(parent, kindOf(index) == TCellKind::DialogOrTyped, m_grid,
                                       index.row(), keys);
        // The signal comes from the inner line, but the outer widget must be committed, since that
        // is the editor the view knows.
        auto* line = editor->findChild<QLineEdit*>();
        connect(line, &QLineEdit::textEdited, self,
                [self, editor] { Q_EMIT self->commitData(editor); });
        return editor;
    }
    // With no editor returned, the view leaves the cell closed to editing.
    case TCellKind::ReadOnly:
        return nullptr;
    case TCellKind::Text:
        break;
    }
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    new TCellKeyFilter(keys, *line);
    connect(line, &QLineEdit::textEdited, self, [self, line] { Q_EMIT self->commitData(line); });
    return line;
}

void TPropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data().toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The match is exact and minds case: "true" is not found in a list holding "True". The
        // index is then -1, and a box that takes no typing shows no choice.
        const int found = box->findText(text);
        if (box->isEditable())
            box->setEditText(text);
        else
            box->setCurrentIndex(found);
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The dialog editor is a plain widget around its line, so the cast fails and the line is
    // looked up inside.
    if (!line)
        line = editor->findChild<QLineEdit*>();
    // Each typed key is committed and may come back here with the same text. Setting it again
    // would move the cursor to the end in the middle of typing.
    if (line && line->text() != text)
        line->setText(text);
}

void TPropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    QString text;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // Nothing is chosen when the stored text is not in the list. Leaving here keeps that text;
        // otherwise closing the editor untouched would replace it with an empty one.
        if (!box->isEditable() && box->currentIndex() < 0)
            return;
        text = box->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = line->text();
    } else if (auto* inner = editor->findChild<QLineEdit*>()) {
        text = inner->text();
    }
    // Closing an editor commits once more after the commits made while typing; the comparison
    // keeps that from writing the same value again.
    if (model->data(index).toString() != text)
        model->setData(index, text);
}

void TPropertyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // Cells set the painter's font and pen; the next cell starts afresh.
    painter->save();
    if (index.column() == 0)
        paintKey(*painter, option, index);
    else if (!paintValue(*painter, option, index))
        QStyledItemDelegate::paint(painter, option, index);
    painter->restore();
}

bool TPropertyDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // A label cut short by the key column shows in full as a tool tip.
    if (event->type() == QEvent::ToolTip && index.column() == 0) {
        const QString label = index.data().toString();
        // The full label is measured against the width that paintKey() elides to, so the tip
        // appears only for labels that do not fit.
        if (option.fontMetrics.horizontalAdvance(label) > labelRect(option.rect).width()) {
            QToolTip::showText(event->globalPos(), label, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TPropertyDelegate::paintKey(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const QRect cell = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter.fillRect(cell, selected ? option.palette.highlight() : QBrush(Qt::white));
    const QString label = index.data().toString();
    const TRowDefinition* definition = m_grid.definitionAt(index.row());
    // Row 0 gets an icon even without a definition; other rows need one that opens a group.
    if (index.row() == 0 || (definition && definition->opensGroup)) {
        // The sheet's first row (page or object) and group rows differ.
        const QRect icon(cell.left() + iconLeft, cell.top() + 1, iconSize - 2,
                         std::min(iconSize, cell.height()) - 2);
        painter.setPen(Qt::darkGray);
        const QColor first =
            m_grid.target().isObject() ? QColor(0x15, 0x65, 0xc0) : QColor(0x2e, 0x7d, 0x32);
        // Row 0 is blue for an object and green for a page, and keeps that colour even if it opens
        // a group. Other group rows are amber.
        painter.setBrush(index.row() == 0 ? first : QColor(0xf9, 0xa8, 0x25));
        painter.drawRoundedRect(icon, 3, 3);
    }
    painter.setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    const QRect text = labelRect(cell);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     option.fontMetrics.elidedText(label, Qt::ElideRight, text.width()));
}

// Returns false when nothing was drawn, which hands the cell to the standard painting. The order
// of the tests matters: a disabled cell shows neither its colour nor its font.
bool TPropertyDelegate::paintValue(QPainter& painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect cell = option.rect;
    const QString text = index.data().toString();
    const int textFlags = Qt::AlignLeft | Qt::AlignVCenter;
    if (m_grid.isDisabledCell(index.row())) {
        // Engraved, as disabled text is drawn: white, and the button shadow
        // over it one pixel up and left, so that it reads on any face colour.
        painter.fillRect(cell, toQColor(clBtnFace));
        const QString disabled = QStringLiteral("Disabled");
        painter.setPen(Qt::white);
        painter.drawText(cell.adjusted(3, 1, 1, 1), textFlags, disabled);
        painter.setPen(toQColor(clBtnShadow));
        painter.drawText(cell.adjusted(2, 0, 0, 0), textFlags, disabled);
        return true;
    }
    const TRowPicker picker = m_grid.pickerAt(index.row());
    // Only the drawing says "[Default]"; the model's text stays blank, so an editor opened on the
    // cell starts with that. Spaces alone count as blank.
    if (picker == TRowPicker::CursorFile && text.trimmed().isEmpty()) {
        painter.fillRect(cell, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(2, 0, 0, 0), textFlags, QStringLiteral("[Default]"));
        return true;
    }
    if (picker == TRowPicker::Colour) {
        painter.fillRect(cell, Qt::white);
        // The outline adds a pixel to the rectangle's width and height. In a cell 20 high the
        // height is 17, drawn over 18 rows, which leaves one row free above and below.
        const QRect swatch(cell.left() + 1, cell.top() + 1, swatchWidth, cell.height() - 3);
        painter.setPen(Qt::black);
        // A text that is no colour gets a white swatch, with the text still shown beside it.
        painter.setBrush(toQColor(colourFromText(text).value_or(clWhite)));
        painter.drawRect(swatch);
        painter.drawText(cell.adjusted(swatchWidth + 1 + 4, 0, 0, 0), textFlags, text);
        return true;
    }
    if (const std::optional<TFont> font = m_grid.rowFont(index.row())) {
        // White text stays readable on silver.
        painter.fillRect(cell, toQColor(font->Color == clWhite ? clSilver : clWhite));
        QFont drawn = font->toQFont();
        // The row's font shows its face and style but takes the grid's point size, so a large font
        // does not outgrow the row.
        drawn.setPointSizeF(option.font.pointSizeF());
        painter.setFont(drawn);
        painter.setPen(toQColor(font->Color));
        painter.drawText(cell.adjusted(2, 0, 0, 0), textFlags, text);
        return true;
    }
    return false;
}
