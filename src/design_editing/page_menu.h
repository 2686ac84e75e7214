#pragma once

#include "storage/page_kind.h"

#include <QObject>
#include <QUndoCommand>

#include <functional>
#include <memory>

class QWidget;
class TDesignPages;
class TDesignerDocument;
class TPageList;
struct A_CForm;

// A page added to the project or deleted from it. The page that is out of
// the project (deleted, or its adding undone) is kept whole, window, tab
// and objects, by the command until it comes back or the command goes.
class TPageCommand : public QUndoCommand {
public:
    enum class Change { Add, Delete };

    // An added page is in the list already: the first redo leaves it there.
    TPageCommand(TPageList& pages, TDesignPages& host, A_CForm& page, Change change,
                 std::function<void()> pageChanged);
    ~TPageCommand() override;

    void redo() override;
    void undo() override;

private:
    void takeOut();
    void putBack();

    TPageList& m_pages;
    TDesignPages& m_host;
    A_CForm* m_page;
    Change m_change;
    std::function<void()> m_pageChanged;
    std::unique_ptr<A_CForm> m_held;
    int m_index = 0;
    int m_tabIndex = 0;
    bool m_firstRedo = true;
};

// The "Page" menu's commands: Add Page, Delete Page, Preview Page.
class TPageCommands : public QObject {
    Q_OBJECT
public:
    // `pageChanged` runs the main window's page change and refresh step.
    TPageCommands(TDesignPages& host, std::function<TDesignerDocument&()> document,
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
