#pragma once

#include "property_grid.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QStackedWidget;
struct A_CForm;

// The left pane: the object list (the page and its objects by name) above
// the property grid, a name/value grid. Where the grid is, a "Multi -
// Selected" label takes its place while several objects are selected.
class TPropertyPane : public QWidget {
    Q_OBJECT
public:
    static constexpr int designedWidth = 265;

    explicit TPropertyPane(QWidget* parent = nullptr);

    QComboBox& objectList() const { return *m_objectList; }
    TPropertyGrid& grid() const { return *m_grid; }
    QLabel& multiSelectedLabel() const { return *m_multiSelected; }

    void showGrid();
    // Several objects are selected: no one object's properties to show.
    void showMultiSelected();

    // The sheet that fits the selection on the page: the page's own with
    // nothing selected, the object's with one, none with more.
    void showPage(A_CForm& page);
    void showSelection(const QList<QWidget*>& selected, A_CForm& page);
    // What the status bar says the grid shows.
    const QString& heading() const { return m_heading; }

Q_SIGNALS:
    void headingChanged(const QString& heading);

private:
    void setHeading(const QString& heading);

    QComboBox* m_objectList;
    QStackedWidget* m_places;
    TPropertyGrid* m_grid;
    QLabel* m_multiSelected;
    QString m_heading;
};
