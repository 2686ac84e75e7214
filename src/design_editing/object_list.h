#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;
class QPainter;
class QPalette;
class QRect;
class TEditForm;
struct TObjectListEntry;

// The object list above the property grid: the current page first, then
// its objects in frame order, each drawn with its kind's icon and its kind
// in grey. Choosing an entry selects the page or that one object.
class TObjectList : public QObject {
    Q_OBJECT
public:
    explicit TObjectList(QComboBox& box);

    // The current page's entry, first in the list.
    static constexpr int pageEntry = 0;

    QComboBox& box() const { return m_box; }

    // Fills the list from the page's design window (empty for none); the
    // frames take their objects' current CommentName as display name. The
    // selected index stays where it was when the entry is still there.
    void rebuild(TEditForm* form);
    // Points the list at the entry of the selection: the page with none
    // selected, the object with one, no entry with several.
    void followSelection();

    // While the window closes, choosing in the list does nothing.
    void setClosing(bool closing) { m_closing = closing; }

    // Runs the click on an entry, as when the author chooses it.
    void choose(int index);
    // The whole text of an entry; the list itself shows its first two
    // parts, so that the blanks do not widen the drop-down.
    QString entryText(int index) const;

Q_SIGNALS:
    // An entry was chosen and the selection follows it: the refresh step.
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addEntry(const TObjectListEntry& entry);

    QComboBox& m_box;
    QPointer<TEditForm> m_form;
    bool m_closing = false;
};

// Draws one entry: its icon, its display part and, in grey, its kind part.
void paintObjectListEntry(QPainter& painter, const QRect& rect, const QString& text,
                          const QPalette& palette, bool selected);
