#pragma once

#include "sheet_row.h"

#include <QObject>

#include <optional>

class TPropertyGrid;

// What the "..." button of a dialog cell opens: file and folder pickers,
// colours, fonts, pictures and texts. A picked value goes into the cell
// (and so through the row's rule) or, for fonts, pictures and texts, is
// stored as it is; cancelling any dialog changes nothing. Files from
// outside the project's base folder are copied into it first.
class TValuePickers : public QObject {
    Q_OBJECT
public:
    explicit TValuePickers(TPropertyGrid& grid);

    void pick(int row);

private:
    void pickFile(int row, TRowPicker picker);
    void pickFolder(int row);
    void pickColour(int row);
    void pickFont(int row);
    // `icon`: from icon files only.
    void pickPicture(int row, bool icon);
    void pickText(int row);
    void putIntoCell(int row, const QString& text);

    TPropertyGrid& m_grid;
};
