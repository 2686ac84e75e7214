/*
 * Runs the pages that surround the main page: those shown before it at start-up, those a page's
 * start action names, and the exit page at the end. Windows come from the session, which builds
 * them on demand, and a page's Files holds the PageName of the pages to show first. Modal pages
 * run one after another on the caller's stack. The session's end is checked between them, so once
 * the run is over the rest of the start-up shows nothing.
 */
#include "page_sequence.h"

#include "action_names.h"
#include "auto_run_form.h"
#include "player_session.h"
#include "storage/page_kind.h"
#include "storage/page_list.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace {

bool startsWithSubPage(const A_CForm& page)
{
    return actionIdOf(page.StartAction) == TActionId::ShowSubPage;
}

void showModally(TPlayerSession& session, TAutoRunForm& window)
{
    if (session.hasEnded())
        return;
    centreOnDesktop(window);
    window.showModal();
}

// Works depth first: if A names B and B names C, C shows, then B, and A is left to the caller.
// `chain` holds only the path from the start page down to here, so the pop at the end lets a page
// show again in another branch.
void showChainOf(TPlayerSession& session, const A_CForm& page, std::vector<const A_CForm*>& chain)
{
    chain.push_back(&page);
    const TPageList& pages = session.pages();
    for (int i = 0; i < pages.count() && !session.hasEnded(); ++i) {
        const A_CForm& next = pages.at(i);
        if (next.PageName.compare(page.Files, Qt::CaseInsensitive) != 0)
            continue;
        // If A names B and B names A, the chain is A, B when A turns up again: A is skipped, then
        // B shows.
        if (std::find(chain.begin(), chain.end(), &next) != chain.end())
            continue;
        // Once the chain holds 64 pages, the next page still shows, but its own chain is not
        // followed.
        if (startsWithSubPage(next) && chain.size() < std::size_t(MaxStartChain))
            showChainOf(session, next, chain);
        if (TAutoRunForm* window = session.pageWindowByName(next.PageName))
            showModally(session, *window);
    }
    chain.pop_back();
}

// Splash, agreement and security pages: chain first, then the page itself.
void showGuardPage(TPlayerSession& session, TPageKind kind)
{
    const A_CForm* page = session.pages().findByTabName(tabNameOfKind(kind));
    if (!page || session.hasEnded())
        return;
    if (startsWithSubPage(*page))
        showStartChain(session, *page);
    TAutoRunForm* window = session.pageWindowByTab(page->TabName);
    if (!window)
        return;
    showModally(session, *window);
    session.release(*window);
}

void showScreenBackground(TPlayerSession& session)
{
    const A_CForm* page = session.pages().findByTabName(tabNameOfKind(TPageKind::Screen));
    if (!page || session.hasEnded())
        return;
    if (TAutoRunForm* window = session.pageWindowByTab(page->TabName)) {
        // Changing the flags hides a window, so this has to come before the show. The size limits
        // are lifted because they would cap the geometry set below.
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Covers the screen also where no window manager maximises windows.
        window->setGeometry(window->screen()->geometry());
        window->showMaximized();
    }
    // Unlike a guard page, the background shows before its chain and is not released, so it stays
    // up while the chain runs.
    if (startsWithSubPage(*page))
        showStartChain(session, *page);
}

} // namespace

void centreOnDesktop(TAutoRunForm& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame is what gets centred, as move() places the frame's corner. On a free desktop
        // of 1920 x 1040 at 0,0 a frame of 800 x 600 lands at 560,220.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void showStartChain(TPlayerSession& session, const A_CForm& page)
{
    std::vector<const A_CForm*> chain;
    showChainOf(session, page, chain);
}

void runStartupSequence(TPlayerSession& session)
{
    showGuardPage(session, TPageKind::Splash);
    showScreenBackground(session);
    showGuardPage(session, TPageKind::Agreement);
    showGuardPage(session, TPageKind::Security);
    if (const TAutoRunForm* mainPage = session.mainPage())
        if (startsWithSubPage(mainPage->page) && !session.hasEnded())
            showStartChain(session, mainPage->page);
}

bool runExitProcedure(TPlayerSession& session)
{
    const A_CForm* exitRecord = session.pages().findByTabName(tabNameOfKind(TPageKind::Exit));
    TAutoRunForm* exitPage = exitRecord ? session.pageWindowByTab(exitRecord->TabName) : nullptr;
    if (!exitPage)
        return true;
    // An exit page that names another page gives way to it, and the player goes on. If no window
    // can be had for that page, the exit page shows as usual.
    if (startsWithSubPage(exitPage->page)) {
        if (TAutoRunForm* instead = session.pageWindowByName(exitPage->page.Files)) {
            centreOnDesktop(*instead);
            showModeless(*instead);
            return false;
        }
    }
    showModally(session, *exitPage);
    if (session.hasEnded())
        return true;
    // One of the three is enough to end the player: with a Staytime of 5 it ends even if
    // ExitConfirmed is false.
    if (exitPage->ExitConfirmed || exitPage->page.Staytime > 0 || exitPage->page.ClickContinue)
        return true;
    returnToMainPage(session);
    return false;
}

void returnToMainPage(TPlayerSession& session)
{
    if (TAutoRunForm* mainPage = session.mainPage()) {
        // Emptied first, so that the main page comes back with no page left to hand over to.
        mainPage->NextPage.clear();
        mainPage->bringBack();
    }
}

void showModeless(TAutoRunForm& window)
{
    window.bringBack();
}
