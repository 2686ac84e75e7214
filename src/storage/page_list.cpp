/*
 * Keeps the pages in order as separately allocated records, so a page's address stays the same
 * while the vector grows or shifts, and pointers handed out hold until the record is destroyed. A
 * page leaves either through take, which passes the record on and tells nobody, or through
 * freePage, which notifies the window owner and then destroys it. Pending entries form a second
 * list, tied to the pages only by equal names.
 */
#include "page_list.h"

#include <QSet>

#include <algorithm>

A_CForm& TPageList::append(A_CForm page)
{
    m_pages.push_back(std::make_unique<A_CForm>(std::move(page)));
    return *m_pages.back();
}

A_CForm* TPageList::findByTabName(const QString& tabName) const
{
    for (const auto& page : m_pages)
        if (page->TabName.compare(tabName, Qt::CaseInsensitive) == 0)
            return page.get();
    return nullptr;
}

A_CForm* TPageList::findByNames(const QString& pageName, const QString& tabName) const
{
    for (const auto& page : m_pages)
        if (page->PageName == pageName && page->TabName == tabName)
            return page.get();
    return nullptr;
}

int TPageList::indexOf(const A_CForm* page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].get() == page)
            return int(i);
    return -1;
}

std::unique_ptr<A_CForm> TPageList::take(A_CForm* page)
{
    const int index = indexOf(page);
    if (index < 0)
        return nullptr;
    // A page outside the list cannot be the current one; insert does not make it current again.
    if (currentPage == page)
        currentPage = nullptr;
    std::unique_ptr<A_CForm> taken = std::move(m_pages[size_t(index)]);
    m_pages.erase(m_pages.begin() + index);
    return taken;
}

A_CForm& TPageList::insert(int index, std::unique_ptr<A_CForm> page)
{
    // An index out of range goes to the nearest end: with 3 pages, -1 inserts at the front and 9
    // appends.
    const auto at = m_pages.begin() + std::clamp(index, 0, count());
    return **m_pages.insert(at, std::move(page));
}

void TPageList::freePage(A_CForm* page)
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(),
                                    [page](const auto& owned) { return owned.get() == page; });
    if (found == m_pages.end())
        return;
    // pageFreed must not add or remove pages, as found would no longer be valid for the erase
    // below.
    if (m_windowOwner)
        m_windowOwner->pageFreed(*page);
    if (currentPage == page)
        currentPage = nullptr;
    m_pages.erase(found);
}

void TPageList::clear()
{
    while (!m_pages.empty())
        freePage(m_pages.back().get());
    currentPage = nullptr;
}

QString TPageList::nextFreeSubPageName() const
{
    QSet<QString> taken;
    for (const auto& page : m_pages)
        taken.insert(page->TabName);
    // Gaps are filled first: with SubPage0 and SubPage2 in use, the result is SubPage1.
    for (int number = 0; number <= MaxSubPageNumber; ++number) {
        QString name = QStringLiteral("SubPage") + QString::number(number);
        if (!taken.contains(name))
            return name;
    }
    return {};
}

void TPageList::addPending(std::unique_ptr<mt_AutoList> entry)
{
    m_pending.push_back(std::move(entry));
}

mt_AutoList* TPageList::findPending(const QString& pageName, const QString& tabName) const
{
    for (const auto& entry : m_pending)
        if (entry->PageName == pageName && entry->TabName == tabName)
            return entry.get();
    return nullptr;
}

std::unique_ptr<mt_AutoList> TPageList::takePending(const QString& pageName, const QString& tabName)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& entry) {
        return entry->PageName == pageName && entry->TabName == tabName;
    });
    if (found == m_pending.end())
        return nullptr;
    // Moved out before the erase, which then destroys only an empty pointer.
    std::unique_ptr<mt_AutoList> entry = std::move(*found);
    m_pending.erase(found);
    return entry;
}
