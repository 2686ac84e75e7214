/*
 * Fills a combo box with an entry for the page and one for each live frame, and keeps its current
 * entry and the form's selection in step both ways. Each item carries a short visible text and, as
 * user data, the full entry text, which painting, followSelection() and choose() parse again to
 * learn name and class. rebuild() sets the form the other two work on, so it comes first. Index
 * changes made from code block the box's signals; a user's choice arrives through activated and
 * ends in chosen().
 */
#include "object_list.h"

#include "design_core/object_properties.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "object_list_entry.h"
#include "storage/page_record.h"

#include <QComboBox>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

constexpr int iconSize = 16;
// Kind parts line up at this x unless a long display part pushes them right.
constexpr int kindColumn = 100;
// How many entries the list shows dropped down.
constexpr int droppedDownEntries = 16;

class TEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        paintObjectListEntry(*painter, option.rect, index.data(Qt::UserRole).toString(),
                             option.palette, option.state & QStyle::State_Selected);
    }

    // Room for the icon and the gap before the grey kind part.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        // The icon's 16 pixels and 16 more for gaps widen the text, and the height never drops
        // below 18, so the icon keeps a pixel above and below.
        return {text.width() + iconSize + 16, std::max(text.height(), iconSize + 2)};
    }
};

} // namespace

void paintObjectListEntry(QPainter& painter, const QRect& rect, const QString& text,
                          const QPalette& palette, bool selected)
{
    painter.save();
    painter.fillRect(rect, selected ? palette.highlight() : palette.base());
    const TObjectListParts parts = parseObjectListEntry(text);
    if (!parts.className.isEmpty())
        objectListIcon(parts.className)
            .paint(&painter, QRect(rect.left() + 2, rect.top() + (rect.height() - iconSize) / 2,
                                   iconSize, iconSize));
    const int textX = rect.left() + iconSize + 4;
    const QRect textRect(textX, rect.top(), rect.right() - textX, rect.height());
    painter.setPen(selected ? palette.highlightedText().color() : palette.text().color());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, parts.display);
    const int displayWidth = painter.fontMetrics().horizontalAdvance(parts.display);
    // With rect.left() at 0 the text starts at 20: a display part 50 wide ends its gap at 82, so
    // the kind sits at 100, while one 120 wide pushes it to 152.
    const int kindX = std::max(kindColumn, textX + displayWidth + 12);
    painter.setPen(Qt::gray);
    painter.drawText(QRect(kindX, rect.top(), std::max(0, rect.right() - kindX), rect.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, parts.kind);
    painter.restore();
}

TObjectList::TObjectList(QComboBox& box)
    : QObject(&box)
    , m_box(box)
{
    m_box.setItemDelegate(new TEntryDelegate(&m_box));
    m_box.setMaxVisibleItems(droppedDownEntries);
    m_box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_box.setMinimumContentsLength(12);
    m_box.installEventFilter(this);
    connect(&m_box, &QComboBox::activated, this, &TObjectList::choose);
}

void TObjectList::rebuild(TEditForm* form)
{
    m_form = form;
    // Clearing and refilling move the current index, and listeners on the box must not take that
    // for a choice.
    const QSignalBlocker quiet(&m_box);
    const bool updates = m_box.updatesEnabled();
    m_box.setUpdatesEnabled(false);
    // Read before clear(), which resets it. The position is kept, not the name: index 5 survives
    // among 8 entries, but among 4, or as -1 after a multiple selection, it becomes the page
    // entry.
    const int index = m_box.currentIndex();
    m_box.clear();
    if (form) {
        const A_CForm& page = form->page();
        addEntry({page.PageName, page.TabName, page.PageName,
                  QLatin1String(TObjectListEntry::pageClass)});
        for (const auto& frame : form->resizer().frames()) {
            if (!frame->object)
                continue;
            addEntry({objectPropertyText(*frame->object, QStringLiteral("CommentName")),
                      objectKindLabel(frame->className), frame->objectName, frame->className});
        }
        m_box.setCurrentIndex(index >= 0 && index < m_box.count() ? index : pageEntry);
    }
    m_box.setUpdatesEnabled(updates);
}

void TObjectList::addEntry(const TObjectListEntry& entry)
{
    m_box.addItem(entry.display + QStringLiteral("[ ") + entry.kind + QStringLiteral(" ]"),
                  objectListEntryText(entry));
}

QString TObjectList::entryText(int index) const
{
    return m_box.itemData(index).toString();
}

void TObjectList::followSelection()
{
    if (!m_form)
        return;
    const QList<QWidget*> selected = m_form->selectedObjects();
    const QSignalBlocker quiet(&m_box);
    if (selected.size() > 1) {
        m_box.setCurrentIndex(-1);
        return;
    }
    const QString name = selected.isEmpty() ? QString() : selected.first()->objectName();
    for (int i = 0; i < m_box.count(); ++i) {
        const TObjectListParts parts = parseObjectListEntry(entryText(i));
        // The class decides which entry is the page, so an object that shares the page's name is
        // still told apart.
        const bool page = parts.className == QLatin1String(TObjectListEntry::pageClass);
        if (selected.isEmpty() ? page : (!page && parts.name == name)) {
            m_box.setCurrentIndex(i);
            return;
        }
    }
}

void TObjectList::choose(int index)
{
    if (m_closing || !m_form || index < 0 || entryText(index).isEmpty())
        return;
    // A click has already moved the index; a call from code may not have.
    if (m_box.currentIndex() != index) {
        const QSignalBlocker quiet(&m_box);
        m_box.setCurrentIndex(index);
    }
    const TObjectListParts parts = parseObjectListEntry(entryText(index));
    TResizer& resizer = m_form->resizer();
    // Stays null for the page entry and for a name without a frame; of several frames with the
    // same name the last one is taken.
    TMover* chosenFrame = nullptr;
    if (parts.className != QLatin1String(TObjectListEntry::pageClass))
        for (const auto& frame : resizer.frames())
            if (frame->objectName == parts.name)
                chosenFrame = frame.get();
    resizer.selectOnly(chosenFrame);
    Q_EMIT m_form->selectionChanged();
    m_box.setFocus();
    Q_EMIT chosen();
}

// The closed list shows its entry as the open one does.
bool TObjectList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_box || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    QStylePainter painter(&m_box);
    QStyleOptionComboBox option;
    option.initFrom(&m_box);
    option.editable = false;
    option.frame = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        m_box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                      &m_box);
    // With no current entry the text is empty, which leaves just the filled field.
    paintObjectListEntry(painter, field, entryText(m_box.currentIndex()), m_box.palette(), false);
    // Consumes the paint event, otherwise the box would draw itself over this.
    return true;
}
