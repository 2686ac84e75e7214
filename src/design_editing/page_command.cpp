/*
 * Takes a page out of the project and puts it back, for adding and deleting alike: undoing an Add
 * does the same as redoing a Delete. While the page is out, m_held owns it, so the raw m_page
 * stays valid.
 */
#include "page_command.h"

#include "design_surface/design_pages.h"
#include "storage/page_record.h"

#include <utility>

TPageCommand::TPageCommand(TPageList& pages, TDesignPages& host, A_CForm& page, Change change,
                           std::function<void()> pageChanged)
    : QUndoCommand(change == Change::Add ? QStringLiteral("Add Page")
                                         : QStringLiteral("Delete Page"))
    , m_pages(pages)
    , m_host(host)
    , m_page(&page)
    , m_change(change)
    , m_pageChanged(std::move(pageChanged))
{
}

TPageCommand::~TPageCommand()
{
    // Reports the page while it still exists; m_held destroys it after this body.
    if (m_held)
        m_host.pageFreed(*m_held);
}

void TPageCommand::redo()
{
    const bool firstRedo = std::exchange(m_firstRedo, false);
    if (m_change == Change::Delete)
        takeOut();
    else if (!firstRedo)
        putBack();
}

void TPageCommand::undo()
{
    if (m_change == Change::Delete)
        putBack();
    else
        takeOut();
}

void TPageCommand::takeOut()
{
    // Read before take(), as the page has no index in the list afterwards.
    m_index = m_pages.indexOf(m_page);
    m_tabIndex = m_host.detachPage(*m_page);
    m_held = m_pages.take(m_page);
    m_host.activateFirstTab();
    m_pageChanged();
}

void TPageCommand::putBack()
{
    m_pages.insert(m_index, std::move(m_held));
    m_host.reattachPage(*m_page, m_tabIndex);
    m_pageChanged();
}
