#pragma once

#include "page_record.h"
#include "pending_page.h"

#include <QStringList>

#include <memory>
#include <vector>

// Whoever made a page's window and tab owns them: the page list only points
// at them, and tells the owner when a page goes so that it frees them.
class TPageWindowOwner {
public:
    virtual ~TPageWindowOwner() = default;
    // The page is about to leave the list; its record is still whole.
    virtual void pageFreed(A_CForm& page) = 0;
};

// The pages of the open project with the state that goes with them: the sub
// page names, the current page and, in the player, the pages not shown yet.
class TPageList {
public:
    static constexpr int MaxSubPageNumber = 1000;

    TPageList() = default;
    TPageList(const TPageList&) = delete;
    TPageList& operator=(const TPageList&) = delete;

    A_CForm& append(A_CForm page);
    int count() const { return static_cast<int>(m_pages.size()); }
    A_CForm& at(int index) const { return *m_pages.at(static_cast<size_t>(index)); }

    // TabName names a page kind, so letter case is ignored.
    A_CForm* findByTabName(const QString& tabName) const;
    // Both names exactly as stored; this is how the player pairs a record with
    // its pending entry.
    A_CForm* findByNames(const QString& pageName, const QString& tabName) const;

    // The owner of the windows and tabs of pages freed from now on; without
    // one, freeing a page leaves them alone.
    void setWindowOwner(TPageWindowOwner* owner) { m_windowOwner = owner; }

    // The page's place in the list; -1 when it is not in it.
    int indexOf(const A_CForm* page) const;
    // Takes the page out of the list without freeing anything: its window
    // and tab stay with their owner, the record with the caller, who may
    // put it back with insert.
    std::unique_ptr<A_CForm> take(A_CForm* page);
    A_CForm& insert(int index, std::unique_ptr<A_CForm> page);

    // Has the owner free the page's window (with its objects) and tab, then
    // frees the record.
    void freePage(A_CForm* page);
    // Frees every page as freePage does and forgets the current page.
    void clear();

    // "SubPage" followed by the smallest number from 0 to MaxSubPageNumber
    // that no page uses; empty when every number is taken.
    QString nextFreeSubPageName() const;

    QStringList subPageNames;
    A_CForm* currentPage = nullptr;

    void addPending(std::unique_ptr<mt_AutoList> entry);
    mt_AutoList* findPending(const QString& pageName, const QString& tabName) const;
    // Removes the entry and hands it over; null when there is none.
    std::unique_ptr<mt_AutoList> takePending(const QString& pageName, const QString& tabName);
    int pendingCount() const { return static_cast<int>(m_pending.size()); }

private:
    TPageWindowOwner* m_windowOwner = nullptr;
    std::vector<std::unique_ptr<A_CForm>> m_pages;
    std::vector<std::unique_ptr<mt_AutoList>> m_pending;
};
