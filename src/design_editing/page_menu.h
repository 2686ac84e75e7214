#pragma once

#include "storage/page_kind.h"

#include <QObject>

#include <functional>

class QWidget;
class TDesignPages;
class TDesignerDocument;
class TPageList;
struct A_CForm;

// The "Page" menu's commands: Add Page, Delete Page, Preview Page.
class TPageMenu : public QObject {
    Q_OBJECT
public:
    // `pageChanged` runs the main window's page change and refresh step.
    TPageMenu(TDesignPages& host, std::function<TDesignerDocument&()> document,
              std::function<void()> pageChanged, QWidget* dialogParent);

    // "Select From Template.." in the New Page dialog hands the kind on to this.
    void setTemplatePageAdder(std::function<void(TPageKind)> adder)
    {
        m_addTemplatePage = std::move(adder);
    }

    void addPage();
    void deletePage();
    void previewPage();

    // The TabName a new sub page gets: "SubPage" and the first free number,
    // or "SubPage" alone when every number is taken.
    static QString nextSubPageTabName(const TPageList& pages);

    // A blank page appended to the list, with its design window and tab.
    static A_CForm& addBlankPage(TPageList& pages, TDesignPages& host, const QString& pageName,
                                 const QString& tabName);

private:
    TDesignPages& m_host;
    std::function<TDesignerDocument&()> m_document;
    std::function<void()> m_pageChanged;
    QWidget* m_dialogParent;
    std::function<void(TPageKind)> m_addTemplatePage;
};
