#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

// The left pane: the object list (the page and its objects by name) above
// the property grid, a name/value grid. Where the grid is, a "Multi -
// Selected" label takes its place while several objects are selected.
class TPropertyPane : public QWidget {
    Q_OBJECT
public:
    static constexpr int designedWidth = 265;

    explicit TPropertyPane(QWidget* parent = nullptr);

    QComboBox& objectList() const { return *m_objectList; }
    QTableWidget& grid() const { return *m_grid; }
    QLabel& multiSelectedLabel() const { return *m_multiSelected; }

    void showGrid();
    // Several objects are selected: no one object's properties to show.
    void showMultiSelected();

private:
    QComboBox* m_objectList;
    QStackedWidget* m_places;
    QTableWidget* m_grid;
    QLabel* m_multiSelected;
};
