/*
 * Stacks the property grid and the "Multi - Selected" label in one place below the object list and
 * lets the selection decide which of them shows. showSelection() is the centre: it fills or clears
 * the grid, brings the fitting widget to the front and sets a heading, which goes out through
 * headingChanged().
 */
#include "property_pane.h"

#include "property_grid.h"
#include "value_pickers.h"

#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"

#include "objects/object_kinds.h"
#include "storage/page_record.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The objects of the page in the order the object list shows them.
// The page's objects in frame order, as the design surface numbers them.
QList<QWidget*> pageObjects(const A_CForm& page)
{
    QList<QWidget*> objects;
    // A page without an edit form gives an empty list.
    if (const TEditForm* form = editFormOf(page))
        for (const auto& frame : form->resizer().frames())
            objects.append(frame->object);
    return objects;
}

} // namespace

// The widgets are made without a parent; adding them to the stack and the layout gives them one,
// so they are deleted with the pane.
TPropertyPane::TPropertyPane(QWidget* parent)
    : QWidget(parent)
    , m_objectList(new QComboBox)
    , m_places(new QStackedWidget)
    , m_grid(new TPropertyGrid)
    , m_multiSelected(new QLabel(QStringLiteral("Multi - Selected")))
{
    setObjectName(QStringLiteral("PropertyPane"));
    setMinimumWidth(1);
    m_objectList->setObjectName(QStringLiteral("ObjectList"));
    m_objectList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new TValuePickers(*m_grid);
    m_multiSelected->setAlignment(Qt::AlignCenter);
    // A label does not paint its palette's Window colour unless it fills its own background, so
    // the white set below depends on this.
    m_multiSelected->setAutoFillBackground(true);
    QPalette white = m_multiSelected->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_multiSelected->setPalette(white);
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

void TPropertyPane::showPage(A_CForm& page)
{
    showSelection({}, page);
}

void TPropertyPane::showSelection(const QList<QWidget*>& selected, A_CForm& page)
{
    if (selected.size() > 1) {
        // Clearing also leaves an open editor, so its text reaches the object it was typed for.
        m_grid->clearSheet();
        showMultiSelected();
        setHeading(QStringLiteral("All Properties"));
        return;
    }
    showGrid();
    if (selected.isEmpty()) {
        m_grid->showPage(page);
        setHeading(page.PageName + QStringLiteral(" Properties"));
        return;
    }
    m_grid->showObject(*selected.front(), page);
    const QList<QWidget*> objects = pageObjects(page);
    // The third of seven objects reads "Objects 3/7 Properties". An object not in the list has
    // index -1 and shows as 0.
    setHeading(QStringLiteral("Objects %1/%2 Properties")
                   .arg(objects.indexOf(selected.front()) + 1)
                   .arg(objects.size()));
}

void TPropertyPane::setHeading(const QString& heading)
{
    // Stored before the signal, so a slot that calls heading() gets the new text.
    m_heading = heading;
    Q_EMIT headingChanged(heading);
}
