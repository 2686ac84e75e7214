#pragma once

#include <QStyledItemDelegate>

class TPropertyGrid;

// The value cell's cell kind (TCellKind as int) and pick list.
constexpr int cellKindRole = Qt::UserRole + 1;
constexpr int pickListRole = Qt::UserRole + 2;

// Draws the grid's cells and opens the in-place editor that a row's cell
// kind calls for: a line, a pick list (typed into or not), or a line or
// label with the "..." button.
class TPropertyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TPropertyDelegate(TPropertyGrid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintKey(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const;
    // False when the value cell is drawn the ordinary way.
    bool paintValue(QPainter& painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const;

    TPropertyGrid& m_grid;
};
