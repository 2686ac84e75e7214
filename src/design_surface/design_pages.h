#pragma once

#include "design_core/design_context.h"
#include "edit_form.h"
#include "project/designer_page_host.h"
#include "storage/page_list.h"

#include <QObject>
#include <QPointer>

class QScrollArea;
class QTabWidget;
class QWidget;

// The pages of the open project as the main window shows them: one tab per
// page, and one design area (a scroll area) that moves onto the active tab
// and holds the design window of the current page. It makes each page's
// design window and tab, and frees both when the page goes.
class TDesignPages : public QObject, public TDesignerPageHost, public TPageWindowOwner {
    Q_OBJECT
public:
    TDesignPages(QTabWidget& tabs, QScrollArea& designArea);

    QWidget& createDesignForm(A_CForm& page) override;
    void applyFrame(A_CForm& page, const TPageFrame& frame) override;
    void backImageRead(A_CForm& page, TImage& backImage) override;
    void pageIconRead(A_CForm& page, const TPicture& icon) override;
    void objectRead(A_CForm& page, QWidget& object) override;
    void pageFreed(A_CForm& page) override;

    // Appends the page a project starts from when no project is read: the
    // main page alone, blank, in a window captioned "AutoRun".
    A_CForm& addBlankMainPage(TPageList& pages);

    // Makes the active tab's page the current one and shows its design
    // window; every other page loses its selection and is hidden. With one
    // tab left, the main page is current whichever tab that is. Returns the
    // current page, or null when no page goes with the tab.
    A_CForm* changePage(TPageList& pages);

    // Lets the design area scroll over the whole design window.
    void fitDesignArea(const A_CForm* currentPage);

    // What the design windows share with the main window.
    TDesignContext& context() { return m_context; }
    // The design window shown last: the editing commands act on its
    // selection.
    TEditForm* currentForm() const { return m_currentForm; }

    // A page leaving the project (deleted, or its adding undone): its tab
    // goes from the tabs and its window is hidden; both are kept for the
    // page to come back with reattachPage, or to be freed with pageFreed.
    // Returns where its tab was.
    int detachPage(A_CForm& page);
    void reattachPage(A_CForm& page, int tabIndex);
    void activateFirstTab();

Q_SIGNALS:
    // A design window's selection changed, or its selected objects moved.
    void selectionChanged(TEditForm& form);
    // The main page's icon changed, however it was changed; the designer's
    // own icon when the page has none.
    void mainPageIconChanged(const QImage& icon);

private:
    void showDesignArea(A_CForm& page);

    QTabWidget& m_tabs;
    QScrollArea& m_designArea;
    QWidget* m_parking; // holds the design area while no tab does
    TDesignContext m_context;
    QPointer<TEditForm> m_currentForm;
};
