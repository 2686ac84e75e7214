#pragma once

#include <QUndoCommand>

#include <functional>
#include <memory>

class TDesignPages;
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
