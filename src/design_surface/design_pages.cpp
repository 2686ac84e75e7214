/*
 * Keeps the tabs, the design windows and the one shared scroll area in step with the page records.
 * Every design window is a child of the same canvas, and showing a page means moving the scroll
 * area onto its tab and hiding the other windows. A tab carries its page's TabName as object name,
 * which is how changePage gets from the active tab to a record. Since the scroll area sits inside
 * a tab, it must be moved to the hidden parking widget before that tab is removed or deleted.
 */
#include "design_pages.h"

#include "controls/my_phtml.h"
#include "controls/picture_control.h"
#include "edit_form.h"
#include "resizer.h"
#include "storage/page_kind.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The TabName matters beyond display: changePage looks for "MainPage" when one tab is left, and
// the icon signal is sent for that name alone.
A_CForm blankMainPageRecord()
{
    A_CForm page;
    page.PageName = QStringLiteral("Main Page");
    page.TabName = QStringLiteral("MainPage");
    page.BackColor = clWhite;
    page.BackImageStyle = QStringLiteral("Normal");
    page.GradualColor = clBlue;
    page.GradualStyle = QStringLiteral("TopBottom");
    page.TransparentColor = false;
    page.TransparentColorValue = clBlack;
    page.FadeIn = true;
    page.FadeOut = true;
    page.FadeInDelay = page.FadeInStep = page.FadeOutDelay = page.FadeOutStep = 10;
    page.Selected = true;
    page.FormShape = QStringLiteral("Normal");
    page.NumPoints = 3;
    page.BorderStyle = QStringLiteral("Sizeable");
    return page;
}

// A Browser placeholder that names no page shows its own name.
void nameEmptyBrowsers(const TEditForm& form)
{
    for (TMyPHtmlG* browser : form.findChildren<TMyPHtmlG*>(Qt::FindDirectChildrenOnly))
        if (browser->Files.isEmpty())
            browser->setCaption(browser->objectName());
}

// Centred while it is smaller than the area, else at the top left.
QPoint designWindowPlace(QSize window, QSize area)
{
    // Each direction is placed by itself: a window of 600 by 400 in an area of 800 by 300 goes to
    // (100, 0).
    const auto offset = [](int windowExtent, int areaExtent) {
        return windowExtent < areaExtent ? qMax(0, (areaExtent - windowExtent) / 2) : 0;
    };
    if (window.width() < area.width() || window.height() < area.height())
        return {offset(window.width(), area.width()), offset(window.height(), area.height())};
    return {0, 0};
}

} // namespace

TDesignPages::TDesignPages(QTabWidget& tabs, QScrollArea& designArea)
    : m_tabs(tabs)
    , m_designArea(designArea)
    , m_parking(new QWidget(&tabs))
{
    m_parking->hide();
    m_designArea.setParent(m_parking);
    // The canvas keeps the size fitDesignArea gives it instead of following the viewport.
    m_designArea.setWidgetResizable(false);
    m_designArea.setWidget(new QWidget);
    m_designArea.widget()->setObjectName(QStringLiteral("DesignCanvas"));
}

QWidget& TDesignPages::createDesignForm(A_CForm& page)
{
    auto* form = new TEditForm(page, m_context, m_designArea.widget());
    form->hide();
    connect(form, &TEditForm::selectionChanged, this,
            [this, form] { Q_EMIT selectionChanged(*form); });
    connect(form, &TEditForm::pageIconChanged, this, [this, form] {
        // Icon changes of other pages stay with their own windows.
        if (form->page().TabName == u"MainPage")
            Q_EMIT mainPageIconChanged(form->windowIconImage());
    });
    auto* tab = new QWidget;
    tab->setObjectName(page.TabName);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs.addTab(tab, page.PageName);
    page.Tab = tab;
    // page.Window is left to the caller, as in addBlankMainPage; until it is set, editFormOf finds
    // no form and applyFrame and the read methods do nothing.
    return *form;
}

void TDesignPages::applyFrame(A_CForm& page, const TPageFrame& frame)
{
    if (TEditForm* form = editFormOf(page))
        form->applyFrame(frame);
}

void TDesignPages::backImageRead(A_CForm& page, TImage& backImage)
{
    if (TEditForm* form = editFormOf(page))
        form->takeBackImage(backImage);
}

void TDesignPages::pageIconRead(A_CForm& page, const TPicture& icon)
{
    if (TEditForm* form = editFormOf(page))
        form->setPageIcon(icon);
}

void TDesignPages::objectRead(A_CForm& page, QWidget& object)
{
    if (TEditForm* form = editFormOf(page))
        form->attachObject(object, TObjectArrival::Read);
}

void TDesignPages::pageFreed(A_CForm& page)
{
    // The design area lives on; it must not go down with the tab it is on.
    if (page.Tab && m_designArea.parent() == page.Tab) {
        m_designArea.hide();
        m_designArea.setParent(m_parking);
    }
    // The window is a child of the canvas, not of the tab, so deleting the tab would not free it.
    delete page.Window.data();
    delete page.Tab.data();
}

int TDesignPages::detachPage(A_CForm& page)
{
    // Stays -1 when the page has no tab among the tabs.
    int index = -1;
    if (page.Tab && m_designArea.parent() == page.Tab) {
        m_designArea.hide();
        m_designArea.setParent(m_parking);
    }
    if (page.Window)
        page.Window->hide();
    if (page.Tab) {
        index = m_tabs.indexOf(page.Tab);
        if (index >= 0)
            m_tabs.removeTab(index);
        // removeTab does not delete the tab widget; the parking widget takes it over until
        // reattachPage or pageFreed.
        page.Tab->setParent(m_parking);
    }
    return index;
}

void TDesignPages::activateFirstTab()
{
    m_tabs.setCurrentIndex(0);
}

void TDesignPages::reattachPage(A_CForm& page, int tabIndex)
{
    // insertTab appends when the index is out of range, so a -1 from detachPage puts the tab at
    // the end. The window stays hidden until changePage shows it.
    if (page.Tab)
        m_tabs.insertTab(tabIndex, page.Tab, page.PageName);
}

A_CForm& TDesignPages::addBlankMainPage(TPageList& pages)
{
    A_CForm& page = pages.append(blankMainPageRecord());
    QWidget& form = createDesignForm(page);
    // Must come before applyFrame, which reaches the form through page.Window.
    page.Window = &form;
    TPageFrame frame;
    frame.Caption = QStringLiteral("AutoRun");
    frame.Width = TEditForm::createdSize.width();
    frame.Height = TEditForm::createdSize.height();
    frame.BackColor = page.BackColor;
    applyFrame(page, frame);
    return page;
}

A_CForm* TDesignPages::changePage(TPageList& pages)
{
    // Cleared first, so that a tab without a page leaves no stale current page behind.
    pages.currentPage = nullptr;
    A_CForm* current = nullptr;
    if (m_tabs.count() == 1) {
        current = pages.findByTabName(QStringLiteral("MainPage"));
    } else if (QWidget* tab = m_tabs.currentWidget()) {
        current = pages.findByTabName(tab->objectName());
    }
    if (!current)
        return nullptr;
    for (int i = 0; i < pages.count(); ++i) {
        A_CForm& page = pages.at(i);
        page.Selected = &page == current;
        if (&page != current && page.Window)
            page.Window->hide();
    }
    if (m_tabs.count() != 1) {
        pages.subPageNames.clear();
        // Gathers the other sub pages in page order, leaving out the current one.
        for (int i = 0; i < pages.count(); ++i)
            if (&pages.at(i) != current && isSubPage(pages.at(i).TabName))
                pages.subPageNames += pages.at(i).PageName;
    }
    pages.currentPage = current;
    showDesignArea(*current);
    return current;
}

void TDesignPages::showDesignArea(A_CForm& page)
{
    if (page.Tab) {
        // Adding the area to this layout also takes it off the tab it was on; a widget given a new
        // parent is hidden, hence the show.
        page.Tab->layout()->addWidget(&m_designArea);
        m_designArea.show();
    }
    if (TEditForm* form = editFormOf(page)) {
        form->move(designWindowPlace(form->size(), m_designArea.viewport()->size()));
        form->applySettings();
        form->resizer().clearSelection();
        nameEmptyBrowsers(*form);
        // Shown last, once its place, settings and captions are set; showing it also raises a
        // glass that was left below new objects.
        form->show();
        m_currentForm = form;
    }
    fitDesignArea(&page);
}

void TDesignPages::fitDesignArea(const A_CForm* currentPage)
{
    const TEditForm* form = currentPage ? editFormOf(*currentPage) : nullptr;
    const QSize area = m_designArea.viewport()->size();
    QWidget* canvas = m_designArea.widget();
    // A window of 600 by 400 in a viewport of 800 by 500 gets a canvas of 1400 by 900, which
    // leaves room around it wherever designWindowPlace puts it. Without a form the canvas just
    // fills the viewport.
    canvas->resize(form ? form->size() + area : area);
}
