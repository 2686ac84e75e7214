/*
 * The constructor builds both views, and the two show methods only switch between them. The grid
 * and the label are pages of one stacked widget, so either takes the same space under the object
 * list, and the grid keeps its rows while the label covers it.
 */
#include "property_pane.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* propertyGrid()
{
    auto* grid = new QTableWidget(0, 2);
    grid->setObjectName(QStringLiteral("PropertyGrid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    grid->setColumnWidth(0, 151);
    grid->setColumnWidth(1, 108);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace

TPropertyPane::TPropertyPane(QWidget* parent)
    : QWidget(parent)
    , m_objectList(new QComboBox)
    , m_places(new QStackedWidget)
    , m_grid(propertyGrid())
    , m_multiSelected(new QLabel(QStringLiteral("Multi - Selected")))
{
    setObjectName(QStringLiteral("PropertyPane"));
    // An explicit minimum takes the place of the one the layout works out from its children, so
    // the pane can be made narrower than they ask for.
    setMinimumWidth(1);
    m_objectList->setObjectName(QStringLiteral("ObjectList"));
    m_objectList->setMaxVisibleItems(16);
    m_objectList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_multiSelected->setAlignment(Qt::AlignCenter);
    // The first page added becomes the current one, so the pane starts with the grid.
    m_places->addWidget(m_grid);
    m_places->addWidget(m_multiSelected);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_objectList);
    layout->addWidget(m_places, 1);
}

void TPropertyPane::showGrid()
{
    m_places->setCurrentWidget(m_grid);
}

void TPropertyPane::showMultiSelected()
{
    m_places->setCurrentWidget(m_multiSelected);
}
