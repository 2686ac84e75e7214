#pragma once

#include "grid_target.h"
#include "row_edit.h"
#include "sheet_filling.h"

#include <QTableWidget>

class TDesignerDocument;

// The property grid: the sheet of the current page or of one object as
// name/value rows. Every change typed or picked into it is written into
// the target at once as a step on the project's undo stack.
class TPropertyGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int keyColumnWidth = 151;
    static constexpr int valueColumnWidth = 108;

    explicit TPropertyGrid(QWidget* parent = nullptr);

    // The open project; the grid is emptied when it goes.
    void setDocument(TDesignerDocument* document);
    TDesignerDocument* document() const { return m_document; }

    void showPage(A_CForm& page);
    void showObject(QWidget& object, A_CForm& page);
    // Builds the current target's sheet again from its stored values.
    void refill();
    void clearSheet();

    const TGridTarget& target() const { return m_target; }
    const TSheetContext& context() const { return m_context; }
    std::vector<TSheetRow> sheetRows() const { return m_sheet.rows; }
    // The row with the label, -1 when the sheet has none.
    int rowOf(const QString& label) const;
    // The first row that offers the list, -1 when none does.
    int rowOfList(TPickList list) const;
    // What the row's "..." button opens.
    TRowPicker pickerAt(int row) const;
    // The definition the row was built from; null for no row.
    const TRowDefinition* definitionAt(int row) const;
    QString valueAt(int row) const;
    // The row's value cell shows "Disabled" for the state it is in.
    bool isDisabledCell(int row) const;
    // The font a font row shows; nothing for other rows.
    std::optional<TFont> rowFont(int row) const;

    // The author changes the row's value cell: applied as typed.
    void setCellText(int row, const QString& text);
    // The author leaves the row's cell: applied in full.
    void finishEdit(int row);
    // Both, for a row found by its label; false when the sheet has no such row.
    bool editRow(const QString& label, const QString& text);
    // The "..." button of the row.
    void pressEditButton(int row);
    // What a picker starts from, for rows that pickers write (a TFont, a
    // TPicture, a text or lines); invalid for other rows.
    QVariant currentValue(int row) const;
    // A picker's result: stored as one step, and the cell shows it.
    void storePicked(int row, const QVariant& value);
    // The base folder of the open project; empty without one.
    QString baseFolder() const;

Q_SIGNALS:
    // The project changed through the grid (or an undo of it).
    void edited();
    // A dialog cell's "..." button was pressed.
    void editButtonPressed(int row);

private:
    void leaveOpenEditor();
    void fill();
    void showRow(int row);
    void cellChanged(QTableWidgetItem* item);
    void apply(int row, bool full);
    // Where an edit of the row happens: the project's folder, and the edit
    // of the cell that typed changes belong to.
    TRowEditPlace editPlace(int row) const;
    void reshapeActionRows(int head);
    void setCellQuietly(int row, const QString& text);
    void showGeometry(int editedRow);

    TDesignerDocument* m_document = nullptr;
    TGridTarget m_target;
    TSheetContext m_context;
    TFilledSheet m_sheet;
    bool m_filling = false;
    bool m_applying = false;
    // Counts the finished edits of cells: what is typed into a cell merges
    // into one undo step until the edit finishes.
    quint64 m_edit = 0;
};
