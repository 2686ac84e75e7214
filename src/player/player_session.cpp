/*
 * Holds what the windows of one run share and answers their two main questions: where a stored
 * file is, and which window belongs to a page. File requests go through confinedPath(), which
 * refuses names that lead out of the base folder and remembers them. Page requests go through
 * windowOf(), which prefers an existing window and otherwise has the project build one. end() is
 * the one-way switch that the page loops watch.
 */
#include "player_session.h"

#include "auto_run_form.h"
#include "page_sequence.h"
#include "services/message_service.h"
#include "services/refusal_notice.h"
#include "platform/stored_path.h"
#include "player_project.h"
#include "project/project_error.h"
#include "storage/page_list.h"

TPlayerSession::TPlayerSession(TPageList& pages, TPlayerProject* project, const QString& baseFolder,
                               bool previewMode)
    : m_pages(pages)
    , m_project(project)
    , m_baseFolder(baseFolder)
    , m_previewMode(previewMode)
{
    // "/disc//" becomes "/disc", while a lone "/" stays, as chopping it would leave no folder at
    // all.
    while (m_baseFolder.size() > 1 && m_baseFolder.endsWith(u'/'))
        m_baseFolder.chop(1);
}

QString TPlayerSession::filePath(const QString& storedName) const
{
    return confinedPath(storedName).value_or(QString());
}

bool TPlayerSession::staysOnDisc(const QString& storedName) const
{
    return confinedPath(storedName).has_value();
}

std::optional<QString> TPlayerSession::confinedPath(const QString& storedName) const
{
    std::optional<QString> path = resolveConfinedStoredPath(m_baseFolder, storedName);
    if (!path && !m_refusedNames.contains(storedName)) {
        // Noted before the visitor is told, so that a request for the same name arriving meanwhile
        // raises no second notice.
        m_refusedNames.insert(storedName);
        tellRefused(outsideDiscNotice(storedName));
    }
    return path;
}

TAutoRunForm* TPlayerSession::pageWindowByName(const QString& pageName)
{
    // The first match decides: if its window cannot be built the result is null, even if a later
    // page has the same name.
    for (int i = 0; i < m_pages.count(); ++i)
        if (m_pages.at(i).PageName.compare(pageName, Qt::CaseInsensitive) == 0)
            return windowOf(i);
    return nullptr;
}

TAutoRunForm* TPlayerSession::pageWindowByTab(const QString& tabName)
{
    for (int i = 0; i < m_pages.count(); ++i)
        if (m_pages.at(i).TabName.compare(tabName, Qt::CaseInsensitive) == 0)
            return windowOf(i);
    return nullptr;
}

TAutoRunForm* TPlayerSession::windowOf(int pageIndex)
{
    A_CForm& page = m_pages.at(pageIndex);
    if (auto* window = qobject_cast<TAutoRunForm*>(page.Window.data()))
        return window;
    if (!m_project)
        return nullptr;
    try {
        TAutoRunForm* window = m_project->materialise(page.PageName, page.TabName);
        if (window) {
            // Only a newly built window gets here, so one already in use is neither attached again
            // nor moved back to the centre.
            window->attachTo(*this);
            centreOnDesktop(*window);
        }
        return window;
    } catch (const TProjectError& error) {
        // The error stops here: callers see null, just as for an unknown page, and go on without
        // it.
        showInformation(error.message());
        return nullptr;
    }
}

void TPlayerSession::release(TAutoRunForm& window)
{
    if (m_project)
        m_project->release(window);
}

void TPlayerSession::end()
{
    if (m_ended)
        return;
    // Set before the signal, so that whoever receives it already finds hasEnded() true. A second
    // call emits nothing.
    m_ended = true;
    Q_EMIT ended();
}
